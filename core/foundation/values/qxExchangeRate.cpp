#include "qxExchangeRate.h"

#include "qxLog.h"

qxExchangeRate::~qxExchangeRate() = default;

qxMoney qxExchangeRate::ConvertToTargetCurrency(const qxMoney& money) const {
  // A rate that is not valid would leave the amount as it is under the
  // target's name: a wrong amount, so it converts nothing.
  if (money.GetCurrency() != _sourceCurrency || !_conversionRate.IsValid()) return qxMoney::GetNullMoney();
  return qxMoney(money.GetDecimalValue() * _conversionRate, _targetCurrency);
}

std::string qxExchangeRate::GetAsString() const {
  std::string text = _sourceCurrency.GetShortDescription();
  text += ':';
  text += _targetCurrency.GetShortDescription();
  text += '=';
  _conversionRate.AppendAsString(text, '.');
  return text;
}

std::string qxExchangeRate::GetAsLogString() const {
  std::string text = _sourceCurrency.GetShortDescription();
  text += ':';
  text += _targetCurrency.GetShortDescription();
  text += '=';
  _conversionRate.AppendAsLogString(text, '.');
  return text;
}

void qxExchangeRate::Dump(const qxLogLevelEnum& level) const {
  if (!qxLogManager::ShouldLog(level)) return;
  qxLog(level, "qxExchangeRate", __LINE__) << GetAsLogString() << qxLog::qxLogTerminator();
}
