// qxMoney: an amount (qxDecimal) in a currency. Its state is the amount's;
// arithmetic between different currencies gives NULL money. The text is the
// amount immediately followed by the three-letter currency name ("12.50GBP").
#pragma once

#include <string>

#include "qxCoreExport.h"
#include "qxCurrencyEnums.h"
#include "qxDecimal.h"
#include "qxErrorEnum.h"

class QX_CORE_API qxMoney {
 public:
  // Valid 0 with 0 places, currency 0.
  qxMoney() = default;
  qxMoney(const qxDecimal& amount, const qxCurrencyEnum& currency) : _amount(amount), _currency(currency) {}
  qxMoney(const qxMoney& other) = default;
  qxMoney& operator=(const qxMoney& other) = default;

  // A NULL amount with currency 0.
  static qxMoney GetNullMoney();
  // Amount NULL, currency 0.
  void SetNull();
  // Amount NO_CHANGE, currency NO_CHANGE (2).
  void SetNoChange();

  bool IsValid() const { return _amount.IsValid(); }
  bool IsNull() const { return _amount.IsNull(); }
  bool IsNoChange() const { return _amount.IsNoChange(); }

  const qxDecimal& GetDecimalValue() const { return _amount; }
  qxDecimal& GetDecimalValue() { return _amount; }
  const qxCurrencyEnum& GetCurrency() const { return _currency; }
  qxCurrencyEnum& GetCurrency() { return _currency; }
  void SetDecimalValue(const qxDecimal& amount) { _amount = amount; }
  void SetCurrency(const qxCurrencyEnum& currency) { _currency = currency; }

  void InvertSign() { _amount.InvertSign(); }
  // In place: negates a valid amount; a non-valid amount keeps its state with
  // its mantissa and places cleared. Returns this money.
  qxMoney& operator-();

  // The amount combined with a decimal by the decimal's rules; same currency.
  qxMoney operator+(const qxDecimal& value) const;
  qxMoney operator-(const qxDecimal& value) const;
  qxMoney operator*(const qxDecimal& value) const;
  qxMoney operator/(const qxDecimal& value) const;
  qxMoney& operator+=(const qxDecimal& value);
  qxMoney& operator-=(const qxDecimal& value);
  qxMoney& operator*=(const qxDecimal& value);
  qxMoney& operator/=(const qxDecimal& value);

  // Different currencies give NULL money (currency 0).
  qxMoney operator+(const qxMoney& other) const;
  qxMoney operator-(const qxMoney& other) const;
  qxMoney operator*(const qxMoney& other) const;
  qxMoney operator/(const qxMoney& other) const;
  qxMoney& operator+=(const qxMoney& other);
  qxMoney& operator-=(const qxMoney& other);
  qxMoney& operator*=(const qxMoney& other);
  qxMoney& operator/=(const qxMoney& other);

  // Same currency: the amounts' comparisons. Different currencies: never
  // equal; otherwise ordered by currency number when the amounts allow it.
  bool operator==(const qxMoney& other) const;
  bool operator!=(const qxMoney& other) const;
  bool operator<(const qxMoney& other) const;
  bool operator<=(const qxMoney& other) const;
  bool operator>(const qxMoney& other) const;
  bool operator>=(const qxMoney& other) const;

  // The amount's text (empty when not valid) followed by the currency name,
  // or "???" when the currency is 0: "12.50GBP", "GBP", "3???".
  std::string GetAsString(char separator = '.') const;
  // "NULL", "NO_CHANGE" or the text of GetAsString.
  std::string GetAsLogString(char separator = '.') const;
  // Amount text immediately followed by a currency name; the name alone gives
  // a NULL amount. Returns 0, or QX_ERR_INVALID_PARAMETER with the whole money
  // NULL (currency 0).
  [[nodiscard]] qxErrorEnum SetFromString(const std::string& text, char separator = '.');

 private:
  bool _SameCurrency(const qxMoney& other) const { return _currency.GetValue() == other._currency.GetValue(); }

  qxDecimal _amount;
  qxCurrencyEnum _currency;
};
