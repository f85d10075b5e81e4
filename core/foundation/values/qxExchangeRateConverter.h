// qxExchangeRateConverter: the process-wide converter that owns the exchange
// rates in force and a default target currency, behind one mutex. The NoLock
// members rely on the caller holding Lock around them.
#pragma once

#include <memory>

#include "qxCoreExport.h"
#include "qxMutex.h"
#include "qxCurrencyEnums.h"
#include "qxExchangeRateList.h"
#include "qxMoney.h"

class QX_CORE_API qxExchangeRateConverter {
 public:
  // Created on first use with no list and default target 0.
  static qxExchangeRateConverter& GetInstance();
  virtual ~qxExchangeRateConverter();

  // Takes ownership of list (nullptr leaves no list) and deletes the list held
  // so far; passing the list already held changes nothing.
  void SetAndOwnExchangeRateList(qxExchangeRateList* list);
  // Holds a copy of list in place of the list held so far.
  void SetExchangeRateList(const qxExchangeRateList& list);
  void SetDefaultTargetCurrency(const qxCurrencyEnum& currency);
  qxCurrencyEnum GetDefaultTargetCurrency() const;
  qxCurrencyEnum GetDefaultTargetCurrencyNoLock() const { return _defaultTargetCurrency; }

  // Money already in the target: a copy. Without a list, or without a usable
  // rate for the pair: NULL money (currency 0).
  qxMoney ConvertToTargetCurrency(const qxMoney& money, const qxCurrencyEnum& target) const;
  qxMoney ConvertToTargetCurrencyNoLock(const qxMoney& money, const qxCurrencyEnum& target) const;
  // To the default target; a default of 0 returns the money unchanged.
  qxMoney ConvertToTargetCurrency(const qxMoney& money) const;
  qxMoney ConvertToTargetCurrencyNoLock(const qxMoney& money) const;

  // Several NoLock calls as one step.
  void Lock() const { (void)_mutex.Lock(); }
  void Unlock() const { (void)_mutex.Unlock(); }

 private:
  qxExchangeRateConverter() = default;
  qxExchangeRateConverter(const qxExchangeRateConverter&);
  // No copy can be made: assignment does nothing.
  qxExchangeRateConverter& operator=(const qxExchangeRateConverter&) { return *this; }

  std::unique_ptr<qxExchangeRateList> _list;
  qxCurrencyEnum _defaultTargetCurrency;
  mutable qxMutex _mutex;
};
