/*
 * Keeps the process-wide rate list and default target currency behind one mutex. Each locking
 * member takes the mutex once and hands off to a NoLock member, and no NoLock member takes it, so
 * one call locks once.
 */
#include "qxExchangeRateConverter.h"

qxExchangeRateConverter& qxExchangeRateConverter::GetInstance() {
  // A function-local static, built once on the first call and kept until the program ends.
  static qxExchangeRateConverter instance;
  return instance;
}

qxExchangeRateConverter::~qxExchangeRateConverter() = default;

void qxExchangeRateConverter::SetAndOwnExchangeRateList(qxExchangeRateList* list) {
  qxMutexGuard guard(_mutex);
  // Resetting to the pointer already owned would delete the list it keeps.
  if (list == _list.get()) return;
  _list.reset(list);
}

void qxExchangeRateConverter::SetExchangeRateList(const qxExchangeRateList& list) {
  // The copy is built before the mutex is taken, so copying the list runs outside the lock.
  auto copy = std::make_unique<qxExchangeRateList>(list);
  qxMutexGuard guard(_mutex);
  _list = std::move(copy);
}

void qxExchangeRateConverter::SetDefaultTargetCurrency(const qxCurrencyEnum& currency) {
  qxMutexGuard guard(_mutex);
  _defaultTargetCurrency = currency;
}

qxCurrencyEnum qxExchangeRateConverter::GetDefaultTargetCurrency() const {
  qxMutexGuard guard(_mutex);
  return _defaultTargetCurrency;
}

qxMoney qxExchangeRateConverter::ConvertToTargetCurrency(const qxMoney& money, const qxCurrencyEnum& target) const {
  qxMutexGuard guard(_mutex);
  return ConvertToTargetCurrencyNoLock(money, target);
}

qxMoney qxExchangeRateConverter::ConvertToTargetCurrencyNoLock(const qxMoney& money,
                                                               const qxCurrencyEnum& target) const {
  // Money already in the target comes back unchanged even when no list is set.
  if (money.GetCurrency() == target) return money;
  if (!_list) return qxMoney::GetNullMoney();
  return _list->ConvertToTargetCurrency(money, target);
}

qxMoney qxExchangeRateConverter::ConvertToTargetCurrency(const qxMoney& money) const {
  qxMutexGuard guard(_mutex);
  return ConvertToTargetCurrencyNoLock(money);
}

qxMoney qxExchangeRateConverter::ConvertToTargetCurrencyNoLock(const qxMoney& money) const {
  // An undefined default target leaves every money unchanged.
  if (_defaultTargetCurrency.IsUndefined() || money.GetCurrency() == _defaultTargetCurrency) return money;
  return ConvertToTargetCurrencyNoLock(money, _defaultTargetCurrency);
}
