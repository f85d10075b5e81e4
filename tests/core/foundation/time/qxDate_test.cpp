/*
 * Tests qxDate, which holds a date as a plain unsigned YYYYMMDD number without checking it, with
 * reserved values for the null and no-change states. Cases cover construction from fields and
 * numbers, an ordering in which the special states sort after every real date, digit-only parsing
 * that leaves the date untouched on failure, plain, log and formatted text, and today's date taken
 * from the clock in the local zone.
 */
#include "qxDate.h"

#include <gtest/gtest.h>

#include <string>

#include "qxDateTime.h"
#include "qxDateTimeTestSupport.h"

namespace {

TEST(DateTest, ConstructionAndStates) {
  EXPECT_EQ(qxDate(2024u, 3u, 15u).GetAsString(), "20240315");
  EXPECT_EQ(qxDate(2024u, 13u, 99u).GetAsString(), "20241399");  // unchecked
  const qxDate null(qxNullInit);
  const qxDate noChange(qxNoChangeInit);
  EXPECT_TRUE(null.IsNull());
  EXPECT_FALSE(null.IsValid());
  EXPECT_TRUE(noChange.IsNoChange());
  EXPECT_FALSE(noChange.IsValid());
  // 4294967295 is the null state, while 4294967293 still counts as valid although it is no real
  // YYYYMMDD.
  EXPECT_TRUE(qxDate(4294967293u).IsValid());
  EXPECT_TRUE(qxDate(4294967295u).IsNull());
  EXPECT_TRUE(qxDate::GetNullInstance().IsNull());
  EXPECT_TRUE(qxDate::GetNoChangeInstance().IsNoChange());
  EXPECT_TRUE(null.GetAsISODate().IsNull());
  EXPECT_TRUE(noChange.GetAsISODate().IsNoChange());
  EXPECT_EQ(static_cast<unsigned int>(qxDate(20240315u).GetAsISODate()), 20240315u);

  qxDate date(20240315u);
  date = 20991231u;
  EXPECT_EQ(date.GetAsString(), "20991231");
  // A default-constructed wrapper passed as the ISO number makes the date null.
  date.SetFromISODate(qxValueWrapper<unsigned int, -1, -2>());
  EXPECT_TRUE(date.IsNull());
  date.SetFromISODate(20000101u);
  EXPECT_EQ(date, qxDate(2000u, 1u, 1u));
  date.SetNoChange();
  EXPECT_TRUE(date.IsNoChange());
}

TEST(DateTest, SpecialStatesSortAfterValidDates) {
  const qxDate late(20991231u);
  const qxDate null(qxNullInit);
  const qxDate noChange(qxNoChangeInit);
  // Null and no change both compare greater than the latest real date, with no change before null,
  // so real dates sort first.
  EXPECT_TRUE(null > late);
  EXPECT_TRUE(noChange > late);
  EXPECT_TRUE(noChange < null);
  EXPECT_TRUE(qxDate(20240315u) < late);
  EXPECT_TRUE(qxDate(20240315u) != late);
  EXPECT_TRUE(qxDate(20240315u) == qxDate(2024u, 3u, 15u));
}

TEST(DateTest, SetFromString) {
  struct Case {
    const char* text;
    bool ok;
    unsigned int stored;
  };
  // Only an unsigned decimal number without whitespace, sign or separators is accepted, and it is
  // stored as is, even 0 or the null number; a refused text leaves 11111111 in place.
  const Case cases[] = {
      {"20240315", true, 20240315u},
      {"20241399", true, 20241399u},
      {"4294967295", true, 4294967295u},  // the NULL number
      {"0", true, 0u},
      {"2024-03-15", false, 0},
      {"", false, 0},
      {" 20240315", false, 0},
      {"20240315 ", false, 0},
      {"+20240315", false, 0},
      {"-1", false, 0},
      {"NULL", false, 0},
      {"NO_CHANGE", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    qxDate date(11111111u);
    const qxErrorEnum error = date.SetFromString(c.text);
    if (c.ok) {
      EXPECT_TRUE(error.IsOK());
      EXPECT_EQ(date, qxDate(c.stored));
    } else {
      EXPECT_EQ(error, QX_ERR_INVALID_PARAMETER);
      EXPECT_EQ(date, qxDate(11111111u));
    }
  }
}

TEST(DateTest, Texts) {
  const qxDate date(20240305u);
  const qxDate null(qxNullInit);
  const qxDate noChange(qxNoChangeInit);
  struct Case {
    const char* name;
    std::string actual;
    const char* expected;
  };
  std::string appended = ">";
  date.AppendAsString(appended);
  std::string appendedLog = ">";
  null.AppendAsLogString(appendedLog);
  std::string appendedFormat = ">";
  date.AppendAsString(appendedFormat, "%Y-%m-%d");
  std::string appendedLogFormat = ">";
  noChange.AppendAsLogString(appendedLogFormat, "%Y-%m-%d");
  std::string appendedNull = ">";
  null.AppendAsString(appendedNull, "%Y");
  // Plain text is the stored number without padding, so 101 prints as "101"; special states print
  // empty in plain forms and as NULL or NO_CHANGE in log forms, and a format turns the number into
  // day, month and year text.
  const Case cases[] = {
      {"plain", date.GetAsString(), "20240305"},
      {"small number", qxDate(101u).GetAsString(), "101"},
      {"null plain", null.GetAsString(), ""},
      {"no change plain", noChange.GetAsString(), ""},
      {"log", date.GetAsLogString(), "20240305"},
      {"null log", null.GetAsLogString(), "NULL"},
      {"no change log", noChange.GetAsLogString(), "NO_CHANGE"},
      {"format", date.GetAsString("%d %b %Y"), "05 Mar 2024"},
      {"format long month", qxDate(20241231u).GetAsString("%B %d, %Y"), "December 31, 2024"},
      {"null format", null.GetAsString("%d %b %Y"), ""},
      {"log format", date.GetAsLogString("%d%m%y"), "050324"},
      {"null log format", null.GetAsLogString("%d%m%y"), "NULL"},
      {"append", appended, ">20240305"},
      {"append log", appendedLog, ">NULL"},
      {"append format", appendedFormat, ">2024-03-05"},
      {"append log format", appendedLogFormat, ">NO_CHANGE"},
      {"append null format", appendedNull, ">"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.actual, c.expected);
  }
}

TEST(DateTest, TodayIsTheDateOfNow) {
  ScopedTimeZone zone(kOneHourEast);
  ScopedFakeClock clock;
  // 23:30 GMT on 15 March is already the 16th one hour east.
  ScopedFakeClock::realTime = {static_cast<time_t>(UtcSeconds(2024, 3, 15, 23, 30, 0)), 0};
  // qxDate() takes today in the local zone, so it must read the 16th; with the clock failing it
  // throws.
  EXPECT_EQ(qxDate(), qxDate(20240316u));
  ScopedFakeClock::fail = true;
  EXPECT_THROW(qxDate(), qxException);
}

}  // namespace
