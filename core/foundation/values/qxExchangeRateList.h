// qxExchangeRateList: at most one direct rate per (source, target) pair,
// owned by the list and kept in the order of target, then source currency;
// converts money with exactly the rate of its pair.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "qxBaseEnums.h"
#include "qxCoreExport.h"
#include "qxCurrencyEnums.h"
#include "qxExchangeRate.h"
#include "qxMoney.h"

class QX_CORE_API qxExchangeRateList {
 public:
  using ExchangeRateMap = std::map<uint32_t, std::unique_ptr<qxExchangeRate>>;

  qxExchangeRateList() = default;
  // An empty list, then the merging assignment below.
  qxExchangeRateList(const qxExchangeRateList& other);
  // Merges: every rate of the other list is copied in under its key,
  // replacing a rate held under the same key; rates under keys only this
  // list has stay.
  qxExchangeRateList& operator=(const qxExchangeRateList& other);
  virtual ~qxExchangeRateList();

  // Replaces the conversion rate of the pair's rate, or adds a copy.
  void SetExchangeRate(const qxExchangeRate& rate);
  // Removes every rate from the given source currency.
  void RemoveExchangeRates(const qxCurrencyEnum& source);
  // Empties rates, then appends the rates from the source currency by
  // ascending target currency; the list keeps owning them.
  void GetExchangeRates(const qxCurrencyEnum& source, std::vector<const qxExchangeRate*>& rates) const;

  const ExchangeRateMap& GetExchangeRateMap() const { return _rates; }
  ExchangeRateMap& GetExchangeRateMap() { return _rates; }

  // Money already in the target: a copy. No rate for the pair, or a rate that
  // is NULL or NO_CHANGE: NULL money (currency 0). Otherwise amount x rate in
  // the target currency.
  qxMoney ConvertToTargetCurrency(const qxMoney& money, const qxCurrencyEnum& target) const;

  // A line of 40 '-', every rate's Dump in key order, another such line; each
  // entry only when the level passes the log's minimum.
  void Dump(const qxLogLevelEnum& level) const;

 protected:
  // target x 1450 + source: 1450 is the currency block's upper bound.
  static uint32_t _GetMapKey(const qxCurrencyEnum& source, const qxCurrencyEnum& target) {
    return target.GetValue() * 1450u + source.GetValue();
  }
  static uint32_t _GetMapKey(const qxExchangeRate& rate) {
    return _GetMapKey(rate.GetSourceCurrency(), rate.GetTargetCurrency());
  }

 private:
  ExchangeRateMap _rates;
};
