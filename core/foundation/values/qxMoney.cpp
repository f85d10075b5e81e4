/*
 * Implements arithmetic, comparison and text for an amount held with a currency number. Operations
 * with a decimal change only the amount; operations between two moneys compare currency numbers
 * first and give NULL money on a mismatch. Each binary money operator copies this money and
 * applies the matching compound operator, so the currency rule lives in the four compound members.
 * Parsing takes the last three characters as the currency name and the rest as the amount.
 */
#include "qxMoney.h"

#include "qxValueTypes.h"

namespace {

// Shown in place of the currency name when the currency is not set.
const char* const kNoCurrencyText = "???";

}  // namespace

// Starts from the default money and nulls both parts, so the currency is 0.
qxMoney qxMoney::GetNullMoney() {
  qxMoney money;
  money.SetNull();
  return money;
}

void qxMoney::SetNull() {
  _amount.SetNull();
  _currency.Clear();
}

void qxMoney::SetNoChange() {
  _amount.SetNoChange();
  _currency.SetNoChange();
}

qxMoney& qxMoney::operator-() {
  if (_amount.IsValid()) {
    _amount.InvertSign();
  } else {
    _amount = qxDecimal(_amount);
  }
  return *this;
}

qxMoney qxMoney::operator+(const qxDecimal& value) const {
  qxMoney money(*this);
  money._amount += value;
  return money;
}

qxMoney qxMoney::operator-(const qxDecimal& value) const {
  qxMoney money(*this);
  money._amount -= value;
  return money;
}

qxMoney qxMoney::operator*(const qxDecimal& value) const {
  qxMoney money(*this);
  money._amount *= value;
  return money;
}

qxMoney qxMoney::operator/(const qxDecimal& value) const {
  qxMoney money(*this);
  money._amount /= value;
  return money;
}

qxMoney& qxMoney::operator+=(const qxDecimal& value) {
  _amount += value;
  return *this;
}

qxMoney& qxMoney::operator-=(const qxDecimal& value) {
  _amount -= value;
  return *this;
}

qxMoney& qxMoney::operator*=(const qxDecimal& value) {
  _amount *= value;
  return *this;
}

qxMoney& qxMoney::operator/=(const qxDecimal& value) {
  _amount /= value;
  return *this;
}

// Goes through the compound operator, so a currency mismatch gives NULL money.
qxMoney qxMoney::operator+(const qxMoney& other) const {
  qxMoney money(*this);
  money += other;
  return money;
}

qxMoney qxMoney::operator-(const qxMoney& other) const {
  qxMoney money(*this);
  money -= other;
  return money;
}

qxMoney qxMoney::operator*(const qxMoney& other) const {
  qxMoney money(*this);
  money *= other;
  return money;
}

qxMoney qxMoney::operator/(const qxMoney& other) const {
  qxMoney money(*this);
  money /= other;
  return money;
}

qxMoney& qxMoney::operator+=(const qxMoney& other) {
  // Two NULL moneys both have currency 0, so they count as the same currency and their amounts are
  // combined.
  if (_SameCurrency(other)) {
    _amount += other._amount;
  } else {
    SetNull();
  }
  return *this;
}

qxMoney& qxMoney::operator-=(const qxMoney& other) {
  if (_SameCurrency(other)) {
    _amount -= other._amount;
  } else {
    SetNull();
  }
  return *this;
}

qxMoney& qxMoney::operator*=(const qxMoney& other) {
  if (_SameCurrency(other)) {
    _amount *= other._amount;
  } else {
    SetNull();
  }
  return *this;
}

qxMoney& qxMoney::operator/=(const qxMoney& other) {
  if (_SameCurrency(other)) {
    _amount /= other._amount;
  } else {
    SetNull();
  }
  return *this;
}

bool qxMoney::operator==(const qxMoney& other) const { return _SameCurrency(other) && _amount == other._amount; }

// Exactly the negation of operator==.
bool qxMoney::operator!=(const qxMoney& other) const { return !_SameCurrency(other) || _amount != other._amount; }

bool qxMoney::operator<(const qxMoney& other) const {
  if (_SameCurrency(other)) return _amount < other._amount;
  // Currency 3 with amount 5 is less than currency 7 with amount 6; currency 3 with amount 8
  // against currency 7 with amount 6 is not less either way, so such pairs are unordered.
  return (_amount == other._amount || _amount < other._amount) && _currency.GetValue() < other._currency.GetValue();
}

bool qxMoney::operator<=(const qxMoney& other) const {
  if (_SameCurrency(other)) return _amount == other._amount || _amount < other._amount;
  // Different currencies are never equal, so this reduces to operator<.
  return *this < other;
}

bool qxMoney::operator>(const qxMoney& other) const {
  if (_SameCurrency(other)) return !(_amount == other._amount) && !(_amount < other._amount);
  return !(_amount < other._amount) && _currency.GetValue() > other._currency.GetValue();
}

bool qxMoney::operator>=(const qxMoney& other) const {
  if (_SameCurrency(other)) return !(_amount < other._amount);
  // For different currencies this is the same test as operator>.
  return !(_amount < other._amount) && _currency.GetValue() > other._currency.GetValue();
}

std::string qxMoney::GetAsString(char separator) const {
  std::string text;
  _amount.AppendAsString(text, separator);
  if (_currency.IsUndefined()) {
    text += kNoCurrencyText;
  } else {
    text += _currency.GetShortDescription();
  }
  return text;
}

std::string qxMoney::GetAsLogString(char separator) const {
  if (IsNull()) return std::string(QX_VALUE_NULL_TEXT);
  if (IsNoChange()) return std::string(QX_VALUE_NO_CHANGE_TEXT);
  return GetAsString(separator);
}

qxErrorEnum qxMoney::SetFromString(const std::string& text, char separator) {
  const qxErrorEnum invalid(QX_ERR_INVALID_PARAMETER);
  if (text.size() < 3) {
    SetNull();
    return invalid;
  }
  // "12.50GBP" has length 8: amountLength 5, amount "12.50", name "GBP".
  const size_t amountLength = text.size() - 3;
  qxCurrencyEnum currency;
  if (!currency.SetFromShortDescriptionString(text.substr(amountLength))) {
    SetNull();
    return invalid;
  }
  // The amount starts NULL, so text holding only the name (amountLength 0) leaves a NULL amount.
  qxDecimal amount(qxNullInit);
  if (amountLength > 0 && !amount.SetFromString(text.substr(0, amountLength), separator).IsOK()) {
    SetNull();
    return invalid;
  }
  // The members change only once both parts have parsed.
  _amount = amount;
  _currency = currency;
  return qxErrorEnum();
}
