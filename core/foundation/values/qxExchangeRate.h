// qxExchangeRate: one direct rate from a source currency to a target
// currency; it converts money in exactly its source currency.
#pragma once

#include <string>

#include "qxBaseEnums.h"
#include "qxCoreExport.h"
#include "qxCurrencyEnums.h"
#include "qxDecimal.h"
#include "qxMoney.h"

class QX_CORE_API qxExchangeRate {
 public:
  // Currencies 0, rate valid 0 with 0 places.
  qxExchangeRate() = default;
  qxExchangeRate(const qxCurrencyEnum& source, const qxCurrencyEnum& target, const qxDecimal& rate)
      : _targetCurrency(target), _conversionRate(rate), _sourceCurrency(source) {}
  qxExchangeRate(const qxExchangeRate& other) = default;
  qxExchangeRate& operator=(const qxExchangeRate& other) = default;
  virtual ~qxExchangeRate();

  const qxCurrencyEnum& GetSourceCurrency() const { return _sourceCurrency; }
  const qxCurrencyEnum& GetTargetCurrency() const { return _targetCurrency; }
  const qxDecimal& GetConversionRate() const { return _conversionRate; }
  void SetSourceCurrency(const qxCurrencyEnum& currency) { _sourceCurrency = currency; }
  void SetTargetCurrency(const qxCurrencyEnum& currency) { _targetCurrency = currency; }
  void SetConversionRate(const qxDecimal& rate) { _conversionRate = rate; }

  // Money in another currency than the source, or a rate that is NULL or
  // NO_CHANGE, gives NULL money (currency 0). Otherwise amount x rate by the
  // decimal's multiplication, in the target currency (a non-valid amount
  // stays as it is).
  qxMoney ConvertToTargetCurrency(const qxMoney& money) const;

  // "GBP:USD=1.2500": the registered currency names (UNDEFINED for 0) and the
  // rate's text (empty when not valid).
  std::string GetAsString() const;
  // The same with the rate's log text ("NULL", "NO_CHANGE" or its text): the
  // text of a rate's log entry.
  std::string GetAsLogString() const;
  // One entry at that level, when the level passes the log's minimum, with
  // the GetAsLogString text.
  void Dump(const qxLogLevelEnum& level) const;

 private:
  qxCurrencyEnum _targetCurrency;
  qxDecimal _conversionRate;
  qxCurrencyEnum _sourceCurrency;
};
