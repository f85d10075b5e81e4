/*
 * Stores exchange rates in a map from a key built of target and source currency to a uniquely
 * owned rate. Copying builds a new rate object for each held one; setting a rate updates or
 * inserts under its pair's key; conversion finds exactly that key and hands off to the rate found.
 */
#include "qxExchangeRateList.h"

#include <string>

#include "qxLog.h"

// _rates starts empty, so the merging assignment makes a full copy.
qxExchangeRateList::qxExchangeRateList(const qxExchangeRateList& other) { *this = other; }

qxExchangeRateList& qxExchangeRateList::operator=(const qxExchangeRateList& other) {
  if (this == &other) return *this;
  for (const auto& [key, rate] : other._rates) {
    // Empty entries of the other list are skipped.
    if (rate) _rates[key] = std::make_unique<qxExchangeRate>(*rate);
  }
  return *this;
}

qxExchangeRateList::~qxExchangeRateList() = default;

void qxExchangeRateList::SetExchangeRate(const qxExchangeRate& rate) {
  // operator[] inserts an empty pointer for a new key, which is filled below.
  std::unique_ptr<qxExchangeRate>& held = _rates[_GetMapKey(rate)];
  if (held) {
    held->SetConversionRate(rate.GetConversionRate());
  } else {
    held = std::make_unique<qxExchangeRate>(rate);
  }
}

void qxExchangeRateList::RemoveExchangeRates(const qxCurrencyEnum& source) {
  // A copy: the currency may be that of a rate this loop deletes.
  const qxCurrencyEnum from(source);
  for (auto it = _rates.begin(); it != _rates.end();) {
    // Empty entries are dropped as well; erase returns the next iterator.
    if (!it->second || it->second->GetSourceCurrency() == from) {
      it = _rates.erase(it);
    } else {
      ++it;
    }
  }
}

void qxExchangeRateList::GetExchangeRates(const qxCurrencyEnum& source,
                                          std::vector<const qxExchangeRate*>& rates) const {
  rates.clear();
  for (const auto& [key, rate] : _rates) {
    if (rate && rate->GetSourceCurrency() == source) rates.push_back(rate.get());
  }
}

qxMoney qxExchangeRateList::ConvertToTargetCurrency(const qxMoney& money, const qxCurrencyEnum& target) const {
  if (money.GetCurrency() == target) return money;
  // Source 5 and target 2 give the key 2 x 1450 + 5 = 2905.
  const auto it = _rates.find(_GetMapKey(money.GetCurrency(), target));
  if (it == _rates.end() || !it->second) return qxMoney::GetNullMoney();
  return it->second->ConvertToTargetCurrency(money);
}

void qxExchangeRateList::Dump(const qxLogLevelEnum& level) const {
  static constexpr const char* kRule = "----------------------------------------";
  static_assert(std::char_traits<char>::length(kRule) == 40);
  if (qxLogManager::ShouldLog(level)) {
    qxLog(level, "qxExchangeRateList", __LINE__) << kRule << qxLog::qxLogTerminator();
  }
  for (const auto& [key, rate] : _rates) {
    if (rate) rate->Dump(level);
  }
  if (qxLogManager::ShouldLog(level)) {
    qxLog(level, "qxExchangeRateList", __LINE__) << kRule << qxLog::qxLogTerminator();
  }
}
