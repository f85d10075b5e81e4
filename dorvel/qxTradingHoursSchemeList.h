// Trading hours schemes: qxTradingHoursPeriod (one session of a weekly
// timetable), qxTradingHoursScheme (a named list of periods) and
// qxTradingHoursSchemeList, the data object (category TRSL) holding the
// schemes by name.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "qxDorvelExport.h"
#include "qxErrorEnum.h"
#include "qxPriceMarketDataEnums.h"
#include "qxTime.h"
#include "qxValueWrapper.h"
#include "qxXMLDataObject.h"

class qxXMLElement;

class QX_DORVEL_API qxTradingHoursPeriod {
 public:
  // Day of the week, 0 to 6.
  using Day = qxValueWrapper<unsigned int, -1, -2>;

  qxTradingHoursPeriod();
  qxTradingHoursPeriod(const qxTradingHoursPeriod& other);
  const qxTradingHoursPeriod& operator=(const qxTradingHoursPeriod& other);
  virtual ~qxTradingHoursPeriod();

  bool IsEqual(const qxTradingHoursPeriod& other) const;
  // 1000002 unless the period names a session type, a region, a time and
  // two days within one week in order; logs nothing.
  virtual qxErrorEnum IsValid() const;

  // Appends the seven children (nothing when the element is invalid); 0.
  qxErrorEnum ConvertToXML(qxXMLElement& element, const std::string& logPrefix) const;
  // Reads the children in the written order; what is missing keeps its
  // value. Always 0.
  qxErrorEnum ConvertFromXML(qxXMLElement& element, const std::string& logPrefix);
  std::string GetAsLogString() const;

  const std::string& GetStartTimeZoneRegion() const { return _startTimeZoneRegion; }
  void SetStartTimeZoneRegion(const std::string& value) { _startTimeZoneRegion = value; }
  const std::string& GetEndTimeZoneRegion() const { return _endTimeZoneRegion; }
  void SetEndTimeZoneRegion(const std::string& value) { _endTimeZoneRegion = value; }
  const qxTime& GetStartTime() const { return _startTime; }
  void SetStartTime(const qxTime& value) { _startTime = value; }
  const qxTime& GetEndTime() const { return _endTime; }
  void SetEndTime(const qxTime& value) { _endTime = value; }
  const Day& GetStartDay() const { return _startDay; }
  void SetStartDay(const Day& value) { _startDay = value; }
  const Day& GetEndDay() const { return _endDay; }
  void SetEndDay(const Day& value) { _endDay = value; }
  const qxTradingSessionTypeEnum& GetSessionType() const { return _sessionType; }
  void SetSessionType(const qxTradingSessionTypeEnum& value) { _sessionType = value; }

 private:
  std::string _startTimeZoneRegion;
  std::string _endTimeZoneRegion;
  qxTime _startTime;
  qxTime _endTime;
  Day _startDay;
  Day _endDay;
  qxTradingSessionTypeEnum _sessionType;
};

class QX_DORVEL_API qxTradingHoursScheme {
 public:
  qxTradingHoursScheme();
  qxTradingHoursScheme(const qxTradingHoursScheme& other);
  const qxTradingHoursScheme& operator=(const qxTradingHoursScheme& other);
  virtual ~qxTradingHoursScheme();

  bool IsEqual(const qxTradingHoursScheme& other) const;
  // 1000002 when the name is empty; the periods are not examined.
  virtual qxErrorEnum IsValid() const;

  void AddTradingPeriod(const qxTradingHoursPeriod& period) { _tradingPeriods.push_back(period); }

  qxErrorEnum ConvertToXML(qxXMLElement& element, const std::string& logPrefix) const;
  // Periods read are appended. Always 0.
  qxErrorEnum ConvertFromXML(qxXMLElement& element, const std::string& logPrefix);
  std::string GetAsLogString() const;

  const std::string& GetSchemeName() const { return _schemeName; }
  void SetSchemeName(const std::string& value) { _schemeName = value; }
  const std::vector<qxTradingHoursPeriod>& GetTradingPeriods() const { return _tradingPeriods; }

 private:
  std::string _schemeName;
  std::vector<qxTradingHoursPeriod> _tradingPeriods;
};

class QX_DORVEL_API qxTradingHoursSchemeList : public qxXMLDataObject {
 public:
  // Owned by the list; a scheme inserted through the non-const GetDefinitions
  // becomes the list's to delete.
  using Schemes = std::map<std::string, qxTradingHoursScheme*>;

  qxTradingHoursSchemeList();
  qxTradingHoursSchemeList(const qxTradingHoursSchemeList& other);
  qxTradingHoursSchemeList& operator=(const qxTradingHoursSchemeList& other);
  ~qxTradingHoursSchemeList() override;

  // Adds the schemes read; a name already held keeps its scheme. 1000002
  // when the text is not a document.
  qxErrorEnum ConvertFromXML(const std::string& xml, const std::string& logPrefix) override;
  // The result of the save.
  qxErrorEnum ConvertToXML(std::string& xml, const std::string& logPrefix) override;
  CategoryID GetDataCategoryTypeID() const override;
  qxXMLDataObject* CreateInstance() const override;
  qxTradingHoursSchemeList* CopyInstance() const override;
  // The first failing scheme's code, in name order; 0 otherwise.
  virtual qxErrorEnum IsValid() const;

  Schemes& GetDefinitions() { return _schemes; }
  const Schemes& GetDefinitions() const { return _schemes; }

 protected:
  static bool _registered;

 private:
  void _DeleteSchemes();

  Schemes _schemes;
};
