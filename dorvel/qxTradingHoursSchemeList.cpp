/*
 * Implements a weekly trading-hours timetable in three layers. A period is one session between two
 * days and times, each with a region; a scheme is a named vector of periods held by value; the
 * list maps scheme names to heap schemes it owns. The list converts through the base class frames:
 * one Scheme element per map entry under TradingHoursSchemes, one Period per period under a
 * Periods element. Reads only add: periods are appended to the scheme, and schemes enter the map
 * keyed by the name each one read.
 */
#include "qxTradingHoursSchemeList.h"

#include "qxStringHelper.h"
#include "qxXMLElement.h"

namespace {

// The writers and readers share these names, so a rename must change both sides together.
const char* const ROOT_NAME = "TradingHoursSchemesList";
const char* const SCHEMES_NAME = "TradingHoursSchemes";
const char* const SCHEME_NAME = "Scheme";
const char* const PERIODS_NAME = "Periods";
const char* const PERIOD_NAME = "Period";

// Days run from 0 to 6.
const uint32_t LAST_DAY_OF_WEEK = 6;

const char* const SOURCE = "qxTradingHoursSchemeList";

}  // namespace

// ---- qxTradingHoursPeriod ----------------------------------------------------------

qxTradingHoursPeriod::qxTradingHoursPeriod() : _startTime(qxNullInit), _endTime(qxNullInit) {}

qxTradingHoursPeriod::qxTradingHoursPeriod(const qxTradingHoursPeriod& other) = default;

// Copies all seven fields. The self-check only skips needless work, since every field is held by
// value.
const qxTradingHoursPeriod& qxTradingHoursPeriod::operator=(const qxTradingHoursPeriod& other) {
  if (this == &other) return *this;
  _startTimeZoneRegion = other._startTimeZoneRegion;
  _endTimeZoneRegion = other._endTimeZoneRegion;
  _startTime = other._startTime;
  _endTime = other._endTime;
  _startDay = other._startDay;
  _endDay = other._endDay;
  _sessionType = other._sessionType;
  return *this;
}

qxTradingHoursPeriod::~qxTradingHoursPeriod() = default;

// Compares all seven fields; two periods that differ in any one of them are unequal.
bool qxTradingHoursPeriod::IsEqual(const qxTradingHoursPeriod& other) const {
  return _sessionType == other._sessionType && _startTimeZoneRegion == other._startTimeZoneRegion &&
         _endTimeZoneRegion == other._endTimeZoneRegion && _startTime == other._startTime &&
         _endTime == other._endTime && _startDay == other._startDay && _endDay == other._endDay;
}

qxErrorEnum qxTradingHoursPeriod::IsValid() const {
  const qxErrorEnum invalid(QX_ERR_INVALID_PARAMETER);
  // Rejects both the undefined and the NO_CHANGE session type.
  if (_sessionType.IsUndefined() || _sessionType.IsNoChange()) return invalid;
  // Only one region and only one time need to be set. A period with a start region and an empty
  // end region passes here.
  if (_startTimeZoneRegion.empty() && _endTimeZoneRegion.empty()) return invalid;
  if (_startTime.IsNull() && _endTime.IsNull()) return invalid;
  // A period does not run over the end of the week.
  if (!_startDay.IsValid() || !_endDay.IsValid()) return invalid;
  // For example, days 4 to 6 pass, day 7 on either side fails here, and start 5 with end 2 fails
  // on the next line.
  if (_startDay.GetValue() > LAST_DAY_OF_WEEK || _endDay.GetValue() > LAST_DAY_OF_WEEK) return invalid;
  if (_startDay.GetValue() > _endDay.GetValue()) return invalid;
  return qxErrorEnum();
}

// Writes the children in the order ConvertFromXML reads them. Every code is discarded and 0 is
// returned.
qxErrorEnum qxTradingHoursPeriod::ConvertToXML(qxXMLElement& element, const std::string& /*logPrefix*/) const {
  (void)element.AddChildValue("SessionType", qxStringHelper::GetAsString(_sessionType));
  (void)element.AddChildValue("StartTimeZoneRegion", _startTimeZoneRegion);
  (void)element.AddChildValue("StartTime", qxStringHelper::GetAsString(_startTime));
  (void)element.AddChildValue("StartDay", qxStringHelper::GetAsString(_startDay.GetValue()));
  (void)element.AddChildValue("EndTimeZoneRegion", _endTimeZoneRegion);
  (void)element.AddChildValue("EndTime", qxStringHelper::GetAsString(_endTime));
  (void)element.AddChildValue("EndDay", qxStringHelper::GetAsString(_endDay.GetValue()));
  return qxErrorEnum();
}

// Reads in the order ConvertToXML writes, discarding each code; a period read from a bare element
// keeps its default values.
qxErrorEnum qxTradingHoursPeriod::ConvertFromXML(qxXMLElement& element, const std::string& /*logPrefix*/) {
  (void)element.GetChildValue("SessionType", _sessionType);
  (void)element.GetChildValue("StartTimeZoneRegion", _startTimeZoneRegion);
  (void)element.GetChildValue("StartTime", _startTime);
  (void)element.GetChildValue("StartDay", _startDay);
  (void)element.GetChildValue("EndTimeZoneRegion", _endTimeZoneRegion);
  (void)element.GetChildValue("EndTime", _endTime);
  (void)element.GetChildValue("EndDay", _endDay);
  return qxErrorEnum();
}

// Produces "<startDay>-<endDay> <session> <startRegion> <startTime> - <endTime>". When both days
// are equal, only one day is printed. The end region appears before the end time only when it
// differs from the start region.
std::string qxTradingHoursPeriod::GetAsLogString() const {
  std::string text = _startDay.GetAsLogString();
  if (_endDay != _startDay) text.append("-").append(_endDay.GetAsLogString());
  text.append(" ").append(_sessionType.GetLongDescription());
  text.append(" ").append(_startTimeZoneRegion);
  text.append(" ").append(_startTime.GetAsLogString());
  text.append(" - ");
  if (_endTimeZoneRegion != _startTimeZoneRegion) text.append(_endTimeZoneRegion).append(" ");
  text.append(_endTime.GetAsLogString());
  return text;
}

// ---- qxTradingHoursScheme ----------------------------------------------------------

qxTradingHoursScheme::qxTradingHoursScheme() = default;

qxTradingHoursScheme::qxTradingHoursScheme(const qxTradingHoursScheme& other) = default;

const qxTradingHoursScheme& qxTradingHoursScheme::operator=(const qxTradingHoursScheme& other) {
  if (this == &other) return *this;
  _schemeName = other._schemeName;
  _tradingPeriods = other._tradingPeriods;
  return *this;
}

qxTradingHoursScheme::~qxTradingHoursScheme() = default;

// Periods are compared by position, so a scheme holding the same periods in another order is
// unequal.
bool qxTradingHoursScheme::IsEqual(const qxTradingHoursScheme& other) const {
  if (_schemeName != other._schemeName || _tradingPeriods.size() != other._tradingPeriods.size()) return false;
  for (size_t i = 0; i < _tradingPeriods.size(); ++i) {
    if (!_tradingPeriods[i].IsEqual(other._tradingPeriods[i])) return false;
  }
  return true;
}

qxErrorEnum qxTradingHoursScheme::IsValid() const {
  return _schemeName.empty() ? qxErrorEnum(QX_ERR_INVALID_PARAMETER) : qxErrorEnum();
}

// Puts every period into its own Period element under a single Periods element; the period codes
// are discarded.
qxErrorEnum qxTradingHoursScheme::ConvertToXML(qxXMLElement& element, const std::string& logPrefix) const {
  (void)element.AddChildValue("SchemeName", _schemeName);
  qxXMLElement periods = element.AddChildElement(PERIODS_NAME);
  for (const qxTradingHoursPeriod& period : _tradingPeriods) {
    qxXMLElement periodElement = periods.AddChildElement(PERIOD_NAME);
    (void)period.ConvertToXML(periodElement, logPrefix);
  }
  return qxErrorEnum();
}

qxErrorEnum qxTradingHoursScheme::ConvertFromXML(qxXMLElement& element, const std::string& logPrefix) {
  (void)element.GetChildValue("SchemeName", _schemeName);
  // Continues past SchemeName, so Periods is found only when it follows that child.
  qxXMLElement periods = element.GetNextChildElement(PERIODS_NAME);
  // The periods stand one after another; the first other element ends them.
  for (qxXMLElement child = periods.GetFirstChildElement(); child.IsValid() && child.GetName() == PERIOD_NAME;
       child = periods.GetNextChildElement()) {
    qxTradingHoursPeriod period;
    (void)period.ConvertFromXML(child, logPrefix);
    // The vector stores a copy; the local period goes out of scope at the end of the loop body.
    _tradingPeriods.push_back(period);
  }
  return qxErrorEnum();
}

// Each period appears on its own indented line after "SchemeName: <name>, ".
std::string qxTradingHoursScheme::GetAsLogString() const {
  std::string text = "SchemeName: ";
  text.append(_schemeName).append(", ");
  for (const qxTradingHoursPeriod& period : _tradingPeriods) text.append("\n  ").append(period.GetAsLogString());
  return text;
}

// ---- qxTradingHoursSchemeList ------------------------------------------------------

qxTradingHoursSchemeList::qxTradingHoursSchemeList() = default;

// Makes a deep copy: each scheme is cloned onto the heap, so the two lists never share a pointer.
// The base part is built fresh rather than copied from other.
qxTradingHoursSchemeList::qxTradingHoursSchemeList(const qxTradingHoursSchemeList& other) : qxXMLDataObject() {
  for (const auto& [name, scheme] : other._schemes) _schemes.emplace(name, new qxTradingHoursScheme(*scheme));
}

// The self-check keeps _DeleteSchemes from destroying the very schemes about to be copied.
qxTradingHoursSchemeList& qxTradingHoursSchemeList::operator=(const qxTradingHoursSchemeList& other) {
  if (this == &other) return *this;
  _DeleteSchemes();
  for (const auto& [name, scheme] : other._schemes) _schemes.emplace(name, new qxTradingHoursScheme(*scheme));
  return *this;
}

qxTradingHoursSchemeList::~qxTradingHoursSchemeList() { _DeleteSchemes(); }

// Clears the map after freeing the schemes, so no deleted pointer stays behind for the next insert
// or copy.
void qxTradingHoursSchemeList::_DeleteSchemes() {
  for (auto& entry : _schemes) delete entry.second;
  _schemes.clear();
}

qxXMLDataObject::CategoryID qxTradingHoursSchemeList::GetDataCategoryTypeID() const {
  return CategoryID(CategoryCode("TRSL"));
}

// Returns an empty list; CopyInstance below returns a deep copy.
qxXMLDataObject* qxTradingHoursSchemeList::CreateInstance() const { return new qxTradingHoursSchemeList(); }

qxTradingHoursSchemeList* qxTradingHoursSchemeList::CopyInstance() const { return new qxTradingHoursSchemeList(*this); }

// The map iterates in name order, so the scheme reported is the first failing one by name.
qxErrorEnum qxTradingHoursSchemeList::IsValid() const {
  for (const auto& entry : _schemes) {
    const qxErrorEnum result = entry.second->IsValid();
    if (!result.IsOK()) return result;
  }
  return qxErrorEnum();
}

qxErrorEnum qxTradingHoursSchemeList::ConvertToXML(std::string& xml, const std::string& logPrefix) {
  // The frame supplies the TradingHoursSchemesList root; the lambda only adds the schemes, in name
  // order.
  return _ConvertToXMLFrame(ROOT_NAME, xml, logPrefix, SOURCE, [&](qxXMLElement& root) {
    qxXMLElement schemes = root.AddChildElement(SCHEMES_NAME);
    for (const auto& entry : _schemes) {
      qxXMLElement schemeElement = schemes.AddChildElement(SCHEME_NAME);
      (void)entry.second->ConvertToXML(schemeElement, logPrefix);
    }
  });
}

qxErrorEnum qxTradingHoursSchemeList::ConvertFromXML(const std::string& xml, const std::string& logPrefix) {
  return _ConvertFromXMLFrame(xml, logPrefix, SOURCE, "trading hours scheme list", [&](qxXMLElement& root) {
    qxXMLElement schemes = root.GetFirstChildElement(SCHEMES_NAME);
    // A document without TradingHoursSchemes reads as success and leaves the map unchanged.
    if (!schemes.IsValid()) return qxErrorEnum();
    // The schemes stand one after another; the first other element ends them.
    for (qxXMLElement child = schemes.GetFirstChildElement(); child.IsValid() && child.GetName() == SCHEME_NAME;
         child = schemes.GetNextChildElement()) {
      // The list owns this scheme once it is in the map. The key is the name read from the
      // element, so two schemes without a SchemeName collide on the empty name.
      qxTradingHoursScheme* scheme = new qxTradingHoursScheme();
      (void)scheme->ConvertFromXML(child, logPrefix);
      // The first scheme of a name stays.
      if (!_schemes.emplace(scheme->GetSchemeName(), scheme).second) delete scheme;
    }
    return qxErrorEnum();
  });
}
