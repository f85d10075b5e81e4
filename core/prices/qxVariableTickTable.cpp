#include "qxVariableTickTable.h"

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "qxLog.h"

// Constants, so that tables built by any load-time object find them set.
constinit const qxDecimal qxVariableTickTable::_maxPositiveValue =
    qxDecimal::ConstructFromValueAndDecimalPlaces(INT64_MAX, 0);
constinit const qxDecimal qxVariableTickTable::_defaultMinimumTickIncrement = QX_DECIMAL_ONE;

namespace {
// The source the tables' and the container's log lines name.
constexpr const char* kSourceFile = "qxVariableTickTable";
// 0 with 4 places: the floor of bounds and ticks in the constraint check.
constexpr qxDecimal kZero = qxDecimal::ConstructFromValueAndDecimalPlaces(0, 4);
}  // namespace

qxVariableTickTable::qxVariableTickTable() : _cachedRange(_rangeData.cbegin()) {}

qxVariableTickTable::~qxVariableTickTable() = default;

void qxVariableTickTable::_AddRange(const qxDecimal& upperBound, const qxDecimal& tick) {
  qxMutexGuard guard(_mutex);
  _rangeData.emplace_back(upperBound, tick);
  const qxDecimal& bound = _rangeData.back().first;
  _bounds.push_back({bound.GetValue(), bound.GetAsDouble(), bound.GetDecimalPlaces(), bound.IsValid()});
  if (tick.GetDecimalPlaces() > _finestTickPlaces) _finestTickPlaces = tick.GetDecimalPlaces();
  // The append may have moved the list.
  _cachedRange = _rangeData.cbegin();
}

bool qxVariableTickTable::_CheckConstraints() const {
  if (_rangeData.empty() || !(_rangeData.back().first == _maxPositiveValue)) return false;
  qxDecimal previous = kZero;
  for (const Range& band : _rangeData) {
    if (band.first == previous || band.first < previous) return false;
    if (band.second == kZero || band.second < kZero) return false;
    previous = band.first;
  }
  return true;
}

bool qxVariableTickTable::_Magnitude(const qxDecimal& price, qxDecimal& magnitude) {
  magnitude = price;
  if (price.GetValue() >= 0) return true;
  if (price.GetValue() == INT64_MIN) {
    if (price.GetDecimalPlaces() == 0) return false;
    magnitude = qxDecimal::ConstructFromValueAndDecimalPlaces(INT64_MAX, price.GetDecimalPlaces());
    return true;
  }
  magnitude.Abs();
  return true;
}

qxVariableTickTable::Position qxVariableTickTable::_FindRange(const qxDecimal& price) const {
  if (price.GetValue() >= 0) return _FindRangeOfMagnitude(price);
  qxDecimal magnitude;
  if (!_Magnitude(price, magnitude)) return _rangeData.cend();
  return _FindRangeOfMagnitude(magnitude);
}

qxVariableTickTable::Position qxVariableTickTable::_FindRangeOfMagnitude(const qxDecimal& price) const {
  // bound < price exactly as qxDecimal's operator< has it: equal places
  // compare mantissas, others their doubles beyond DBL_EPSILON; a bound or
  // price that is not VALID through the operator itself.
  const bool priceValid = price.IsValid();
  const int64_t mantissa = price.GetValue();
  const unsigned char places = price.GetDecimalPlaces();
  const double asDouble = price.GetAsDouble();
  const auto boundBelow = [&](size_t band) {
    const _Bound& bound = _bounds[band];
    if (!bound.valid || !priceValid) return _rangeData[band].first < price;
    if (bound.places == places) return bound.mantissa < mantissa;
    return std::fabs(bound.asDouble - asDouble) > DBL_EPSILON && bound.asDouble < asDouble;
  };
  qxMutexGuard guard(_mutex);
  const Position begin = _rangeData.cbegin();
  const Position end = _rangeData.cend();
  if (_cachedRange != end) {
    const size_t cached = static_cast<size_t>(_cachedRange - begin);
    if (!boundBelow(cached) && (cached == 0 || boundBelow(cached - 1))) return _cachedRange;
  }
  const size_t count = _bounds.size();
  for (size_t band = 0; band < count; ++band) {
    if (!boundBelow(band)) {
      _SetCache(begin + static_cast<std::ptrdiff_t>(band));
      return begin + static_cast<std::ptrdiff_t>(band);
    }
  }
  return end;
}

void qxVariableTickTable::_SetCache(Position band) const { _cachedRange = band; }

void qxVariableTickTable::_LogFatal() {
  if (qxLogManager::ShouldLog(qxLogLevelEnum(QX_LOG_LEVEL_FTL))) {
    qxLog(qxLogLevelEnum(QX_LOG_LEVEL_FTL), kSourceFile, __LINE__)
        << "Fatal error in variable tick table" << qxLog::qxLogTerminator();
  }
}

const qxDecimal& qxVariableTickTable::_GetIncrementForPrice(const qxDecimal& price) const {
  qxDecimal magnitude;
  const bool representable = _Magnitude(price, magnitude);
  const Position band = representable ? _FindRangeOfMagnitude(magnitude) : _rangeData.cend();
  if (band == _rangeData.cend()) {
    _LogFatal();
    return _defaultMinimumTickIncrement;
  }
  if (band != _rangeData.cbegin()) {
    const Range& previous = *(band - 1);
    if (magnitude < previous.first + previous.second) return previous.second;
  }
  return band->second;
}

const qxDecimal& qxVariableTickTable::GetTickIncrement(const qxDecimal& price) const {
  const Position band = _FindRange(price);
  return band == _rangeData.cend() ? _defaultMinimumTickIncrement : band->second;
}

const qxDecimal& qxVariableTickTable::GetMinimumTickIncrement() const {
  return _rangeData.empty() ? _defaultMinimumTickIncrement : _rangeData.front().second;
}

unsigned char qxVariableTickTable::NumberOfDecimalPlaces(const qxDecimal& price) const {
  const Position band = _FindRange(price);
  return band == _rangeData.cend() ? 0 : band->second.GetDecimalPlaces();
}

void qxVariableTickTable::RoundToValidTick(const qxRoundingMethodEnum& method, qxDecimal& price) const {
  if (!price.IsValid()) return;
  qxDecimal rounded(price);
  rounded.Round(_GetIncrementForPrice(price), method);
  if (rounded.IsValid()) price = rounded;
}

bool qxVariableTickTable::_ToBandPlaces(qxDecimal& price, Position band) {
  // Cut toward zero to the tick's places, or scaled up to them.
  price.SetDecimalPlaces(band->second.GetDecimalPlaces(), false);
  return price.IsValid();
}

bool qxVariableTickTable::_IncreasePrice(qxDecimal& price, Position band) const {
  qxDecimal result(price);
  result += band->second;
  if (!result.IsValid()) return false;
  if (result.GetValue() > 0 && !(result <= band->first) && band + 1 != _rangeData.cend()) ++band;
  if (!_ToBandPlaces(result, band)) return false;
  price = result;
  return true;
}

bool qxVariableTickTable::_DecreasePrice(qxDecimal& price, Position band) const {
  qxDecimal result(price);
  result -= band->second;
  if (!result.IsValid()) return false;
  if (result.GetValue() < 0 && band + 1 != _rangeData.cend()) {
    qxDecimal magnitude;
    if (!_Magnitude(result, magnitude) || !(magnitude <= band->first)) ++band;
  }
  if (!_ToBandPlaces(result, band)) return false;
  price = result;
  return true;
}

bool qxVariableTickTable::Increment(qxDecimal& price) const {
  if (!price.IsValid()) return false;
  const Position band = _FindRange(price);
  if (band == _rangeData.cend()) {
    _LogFatal();
    qxDecimal result(price);
    result += _defaultMinimumTickIncrement;
    if (!result.IsValid()) return false;
    price = result;
    return true;
  }
  // Toward zero from a negative price: the lower band once the step leaves b.
  if (price.GetValue() < 0 && band != _rangeData.cbegin()) {
    qxDecimal magnitude;
    if (_Magnitude(price, magnitude) && magnitude - band->second <= (band - 1)->first) {
      return _IncreasePrice(price, band - 1);
    }
  }
  return _IncreasePrice(price, band);
}

bool qxVariableTickTable::Decrement(qxDecimal& price) const {
  if (!price.IsValid()) return false;
  const Position band = _FindRange(price);
  if (band == _rangeData.cend()) {
    _LogFatal();
    qxDecimal result(price);
    result -= _defaultMinimumTickIncrement;
    if (!result.IsValid()) return false;
    price = result;
    return true;
  }
  if (price.GetValue() >= 0 && band != _rangeData.cbegin() && price - band->second <= (band - 1)->first) {
    return _DecreasePrice(price, band - 1);
  }
  return _DecreasePrice(price, band);
}

bool qxVariableTickTable::Increment(qxDecimal& price, int32_t count) const {
  if (!price.IsValid()) return false;
  qxDecimal result(price);
  if (count > 0) {
    for (int32_t i = 0; i < count; ++i) {
      if (!Increment(result)) return false;
    }
  } else if (count < 0) {
    for (int64_t i = 0; i < -static_cast<int64_t>(count); ++i) {
      if (!Decrement(result)) return false;
    }
  }
  price = result;
  return true;
}

// The container.

qxVariableTickTableContainer::~qxVariableTickTableContainer() = default;

qxVariableTickTableContainer& qxVariableTickTableContainer::_Instance() {
  static qxVariableTickTableContainer* const instance = [] {
    auto* container = new qxVariableTickTableContainer();
    container->_RegisterExchangeTables();
    return container;
  }();
  return *instance;
}

bool qxVariableTickTableContainer::_Register(const std::string& name, const std::string& id,
                                            std::unique_ptr<qxVariableTickTable> table) {
  if (table == nullptr || !table->_CheckConstraints()) return false;
  _nameToID.emplace(name, id);
  return _idToTable.emplace(id, std::move(table)).second;
}

const qxVariableTickTable* qxVariableTickTableContainer::GetVariableTickTable(const std::string& id) {
  const auto& tables = _Instance()._idToTable;
  const auto found = tables.find(id);
  return found == tables.end() ? nullptr : found->second.get();
}

std::string qxVariableTickTableContainer::GetVariableTickTableID(const std::string& name) {
  const auto& names = _Instance()._nameToID;
  const auto found = names.find(name);
  return found == names.end() ? std::string() : found->second;
}

void qxVariableTickTableContainer::LogRegisteredEntries() { _Instance()._LogRegisteredEntries(); }

void qxVariableTickTableContainer::_LogRegisteredEntries() const {
  const qxLogLevelEnum info(QX_LOG_LEVEL_INF);
  for (const auto& [name, id] : _nameToID) {
    const auto found = _idToTable.find(id);
    if (found == _idToTable.end()) continue;
    if (qxLogManager::ShouldLog(info)) {
      qxLog(info, kSourceFile, __LINE__) << "Registered Variable tick table. Name: " << name
                                           << qxLog::qxLogTerminator();
    }
    unsigned int number = 0;
    for (const qxVariableTickTable::Range& band : found->second->GetRangeData()) {
      if (qxLogManager::ShouldLog(info)) {
        if (band.first == qxVariableTickTable::_maxPositiveValue) {
          qxLog(info, kSourceFile, __LINE__) << "Entry #" << number << ". Upper bound: NONE, Delta: " << band.second
                                               << qxLog::qxLogTerminator();
        } else {
          qxLog(info, kSourceFile, __LINE__) << "Entry #" << number << ". Upper bound: " << band.first
                                               << ", Delta: " << band.second << qxLog::qxLogTerminator();
        }
      }
      ++number;
    }
  }
}
