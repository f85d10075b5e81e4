// Trading hours schemes: golden document and read-back, the cursor rules of
// the readers, validity of periods and schemes, log texts and copies.
#include "qxTradingHoursSchemeList.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "qxCapturedLog.h"

namespace {

using Period = qxTradingHoursPeriod;
using Scheme = qxTradingHoursScheme;
using List = qxTradingHoursSchemeList;

// Parses an hh:mm:ss text into a qxTime. A text that fails to parse is flagged as a test failure
// naming that text, and the time is still returned.
qxTime T(const std::string& text) {
  qxTime time;
  EXPECT_TRUE(time.SetFromString(text).IsOK()) << text;
  return time;
}

// A complete, valid day session from day 1 to day 5 with both ends in one region; other tests
// change single fields of it.
Period DayPeriod() {
  Period period;
  period.SetSessionType(qxTradingSessionTypeEnum(QX_TRADING_SESSION_TYPE_DAY));
  period.SetStartTimeZoneRegion("Europe/London");
  period.SetStartTime(T("08:00:00"));
  period.SetStartDay(1);
  period.SetEndTimeZoneRegion("Europe/London");
  period.SetEndTime(T("16:30:00"));
  period.SetEndDay(5);
  return period;
}

// Session and regions only: times and days NULL.
Period NightPeriod() {
  Period period;
  period.SetSessionType(qxTradingSessionTypeEnum(QX_TRADING_SESSION_TYPE_NIGHT));
  period.SetStartTimeZoneRegion("America/Chicago");
  period.SetEndTimeZoneRegion("Asia/Tokyo");
  return period;
}

// Puts a heap copy of the scheme into the list's map under the scheme's name, which is how schemes
// read from XML are keyed.
void Insert(List& list, const Scheme& scheme) { list.GetDefinitions()[scheme.GetSchemeName()] = new Scheme(scheme); }

// Periods are added in the order given, and the XML keeps that order.
Scheme MakeScheme(const std::string& name, const std::vector<Period>& periods) {
  Scheme scheme;
  scheme.SetSchemeName(name);
  for (const Period& period : periods) scheme.AddTradingPeriod(period);
  return scheme;
}

// Schemes are written in name order, A before B, although B is inserted first, while periods keep
// their order. A session type is written by its enum name, a NULL time as INVALID and a NULL day
// as 4294967295.
const char* const kGolden =
    "<TradingHoursSchemesList><TradingHoursSchemes>"
    "<Scheme><SchemeName>A</SchemeName><Periods><Period><SessionType>QX_TRADING_SESSION_TYPE_DAY</SessionType>"
    "<StartTimeZoneRegion>Europe/London</StartTimeZoneRegion><StartTime>08:00:00</StartTime><StartDay>1</StartDay>"
    "<EndTimeZoneRegion>Europe/London</EndTimeZoneRegion><EndTime>16:30:00</EndTime><EndDay>5</EndDay></Period>"
    "</Periods></Scheme>"
    "<Scheme><SchemeName>B</SchemeName><Periods><Period><SessionType>QX_TRADING_SESSION_TYPE_NIGHT</SessionType>"
    "<StartTimeZoneRegion>America/Chicago</StartTimeZoneRegion><StartTime>INVALID</StartTime>"
    "<StartDay>4294967295</StartDay><EndTimeZoneRegion>Asia/Tokyo</EndTimeZoneRegion><EndTime>INVALID</EndTime>"
    "<EndDay>4294967295</EndDay></Period><Period><SessionType>QX_TRADING_SESSION_TYPE_DAY</SessionType>"
    "<StartTimeZoneRegion>Europe/London</StartTimeZoneRegion><StartTime>08:00:00</StartTime><StartDay>1</StartDay>"
    "<EndTimeZoneRegion>Europe/London</EndTimeZoneRegion><EndTime>16:30:00</EndTime><EndDay>5</EndDay></Period>"
    "</Periods></Scheme></TradingHoursSchemes></TradingHoursSchemesList>";

TEST(TradingHoursSchemeList, GoldenDocumentAndReadBack) {
  List list;
  Insert(list, MakeScheme("B", {NightPeriod(), DayPeriod()}));
  Insert(list, MakeScheme("A", {DayPeriod()}));
  std::string xml;
  // The second argument is the prefix put before log texts; it is empty here.
  ASSERT_TRUE(list.ConvertToXML(xml, "").IsOK());
  EXPECT_EQ(xml, kGolden);

  List back;
  // Reading the golden text recreates both schemes. Each one is found by name and compared with
  // IsEqual.
  ASSERT_TRUE(back.ConvertFromXML(xml, "").IsOK());
  ASSERT_EQ(back.GetDefinitions().size(), 2u);
  for (const auto& [name, scheme] : list.GetDefinitions()) {
    SCOPED_TRACE(name);
    ASSERT_EQ(back.GetDefinitions().count(name), 1u);
    EXPECT_TRUE(back.GetDefinitions().at(name)->IsEqual(*scheme));
  }
  // NULL times and days come back NULL.
  const Period& night = back.GetDefinitions().at("B")->GetTradingPeriods()[0];
  EXPECT_TRUE(night.GetStartTime().IsNull());
  EXPECT_TRUE(night.GetEndTime().IsNull());
  EXPECT_TRUE(night.GetStartDay().IsNull());
  EXPECT_TRUE(night.GetEndDay().IsNull());
}

// An empty list writes a self-closing TradingHoursSchemes. A default scheme writes an empty
// SchemeName and a self-closing Periods. When read back, that scheme sits under the empty name,
// which makes the list invalid.
TEST(TradingHoursSchemeList, EmptyListAndEmptyScheme) {
  List list;
  std::string xml;
  ASSERT_TRUE(list.ConvertToXML(xml, "").IsOK());
  EXPECT_EQ(xml, "<TradingHoursSchemesList><TradingHoursSchemes/></TradingHoursSchemesList>");
  Insert(list, Scheme());
  ASSERT_TRUE(list.ConvertToXML(xml, "").IsOK());
  EXPECT_EQ(xml,
            "<TradingHoursSchemesList><TradingHoursSchemes><Scheme><SchemeName></SchemeName><Periods/></Scheme>"
            "</TradingHoursSchemes></TradingHoursSchemesList>");
  List back;
  ASSERT_TRUE(back.ConvertFromXML(xml, "").IsOK());
  ASSERT_EQ(back.GetDefinitions().count(""), 1u);
  EXPECT_EQ(back.IsValid().GetValue(), static_cast<uint32_t>(QX_ERR_INVALID_PARAMETER));
}

// The readers take the children in the written order, nothing between them.
TEST(TradingHoursSchemeList, CursorReadersFollowTheWrittenOrder) {
  // Each case is read into a fresh list, and check looks at what the readers took.
  struct Case {
    const char* name;
    std::string xml;
    std::function<void(const List&)> check;
  };
  const std::string periodStart =
      "<TradingHoursSchemesList><TradingHoursSchemes><Scheme><SchemeName>S</SchemeName>"
      "<Periods>";
  const std::string periodEnd = "</Periods></Scheme></TradingHoursSchemes></TradingHoursSchemesList>";
  // Returns no periods when scheme S was not read at all, so a check fails on size rather than at
  // at().
  auto periods = [](const List& list) -> std::vector<Period> {
    if (list.GetDefinitions().count("S") == 0) return {};
    return list.GetDefinitions().at("S")->GetTradingPeriods();
  };
  const Case cases[] = {
      {"missing start region stops the period's later reads",
       periodStart +
           "<Period><SessionType>QX_TRADING_SESSION_TYPE_DAY</SessionType><StartTime>08:00:00</StartTime>"
           "<StartDay>1</StartDay><EndTimeZoneRegion>R</EndTimeZoneRegion><EndTime>09:00</EndTime>"
           "<EndDay>2</EndDay></Period>" +
           periodEnd,
       [&](const List& list) {
         // StartTimeZoneRegion is missing after SessionType, so reading stops there. Only the
         // session type is set, and StartTime, the days and the end fields stay NULL or empty even
         // though their elements are present.
         const std::vector<Period> read = periods(list);
         ASSERT_EQ(read.size(), 1u);
         Period expected;
         expected.SetSessionType(qxTradingSessionTypeEnum(QX_TRADING_SESSION_TYPE_DAY));
         EXPECT_TRUE(read[0].IsEqual(expected));
         EXPECT_TRUE(read[0].GetStartTime().IsNull());
       }},
      {"comments and white space between children do not matter",
       periodStart +
           "<Period> <SessionType>QX_TRADING_SESSION_TYPE_DAY</SessionType><!-- c --><StartTimeZoneRegion>"
           "Europe/London</StartTimeZoneRegion>\n<StartTime>08:00</StartTime><StartDay>1</StartDay>"
           "<EndTimeZoneRegion>Europe/London</EndTimeZoneRegion><EndTime>16:30:00</EndTime><EndDay>5</EndDay>"
           "<Extra/></Period>" +
           periodEnd,
       [&](const List& list) {
         // A space, a comment and a newline between children are passed over, and <Extra/> after
         // EndDay is ignored. 08:00 reads the same as 08:00:00, so the period equals DayPeriod().
         const std::vector<Period> read = periods(list);
         ASSERT_EQ(read.size(), 1u);
         EXPECT_TRUE(read[0].IsEqual(DayPeriod()));
       }},
      {"unparsable texts",
       periodStart +
           "<Period><SessionType>QX_ORDER_TYPE_LIMIT</SessionType><StartTimeZoneRegion/>"
           "<StartTime>8:00</StartTime><StartDay>Monday</StartDay><EndTimeZoneRegion>E"
           "</EndTimeZoneRegion><EndTime>24:00:00</EndTime><EndDay>3</EndDay></Period>" +
           periodEnd,
       [&](const List& list) {
         // A text that doesn't parse leaves its field NULL or UNDEFINED without stopping the
         // reads: a session type from another enum, 8:00 without its leading zero, Monday, and
         // 24:00:00. The later EndTimeZoneRegion and EndDay are still read.
         const std::vector<Period> read = periods(list);
         ASSERT_EQ(read.size(), 1u);
         EXPECT_TRUE(read[0].GetSessionType().IsUndefined());
         EXPECT_TRUE(read[0].GetStartTime().IsNull());
         EXPECT_TRUE(read[0].GetStartDay().IsNull());
         EXPECT_TRUE(read[0].GetEndTime().IsNull());
         EXPECT_EQ(read[0].GetEndTimeZoneRegion(), "E");
         EXPECT_EQ(read[0].GetEndDay().GetValue(), 3u);
       }},
      {"Periods whose first child is not a Period", periodStart + "<Other/><Period/>" + periodEnd,
       [&](const List& list) {
         // When the first child of Periods is not a Period, the scheme is kept with no periods.
         ASSERT_EQ(list.GetDefinitions().count("S"), 1u);
         EXPECT_TRUE(periods(list).empty());
       }},
      {"another element between two periods ends them", periodStart + "<Period/><Period/><Other/><Period/>" + periodEnd,
       [&](const List& list) { EXPECT_EQ(periods(list).size(), 2u); }},
      {"TradingHoursSchemes not first under the root",
       "<TradingHoursSchemesList><Other/><TradingHoursSchemes><Scheme><SchemeName>S</SchemeName></Scheme>"
       "</TradingHoursSchemes></TradingHoursSchemesList>",
       [&](const List& list) { EXPECT_TRUE(list.GetDefinitions().empty()); }},
      {"another element between schemes ends them",
       "<R><TradingHoursSchemes><Scheme><SchemeName>S</SchemeName></Scheme><Other/><Scheme><SchemeName>T"
       "</SchemeName></Scheme></TradingHoursSchemes></R>",
       [&](const List& list) {
         // The name of the root is not checked (it is R here), and the scheme after Other is never
         // read.
         ASSERT_EQ(list.GetDefinitions().size(), 1u);
         EXPECT_EQ(list.GetDefinitions().count("S"), 1u);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    List list;
    // Every case is a well-formed document, so the conversion reports OK whatever the readers
    // skip.
    ASSERT_TRUE(list.ConvertFromXML(c.xml, "").IsOK());
    c.check(list);
  }
}

// ConvertFromXML adds to the schemes already held and keeps the first scheme of each name. The
// held A with one period wins over the read A with none, and the first B, with one empty Period,
// wins over the second.
TEST(TradingHoursSchemeList, FirstSchemeOfANameStays) {
  List list;
  Insert(list, MakeScheme("A", {DayPeriod()}));
  ASSERT_TRUE(list.ConvertFromXML("<R><TradingHoursSchemes><Scheme><SchemeName>A</SchemeName><Periods/></Scheme>"
                                  "<Scheme><SchemeName>B</SchemeName><Periods><Period/></Periods></Scheme>"
                                  "<Scheme><SchemeName>B</SchemeName><Periods/></Scheme></TradingHoursSchemes></R>",
                                  "")
                  .IsOK());
  ASSERT_EQ(list.GetDefinitions().size(), 2u);
  EXPECT_EQ(list.GetDefinitions().at("A")->GetTradingPeriods().size(), 1u);
  EXPECT_EQ(list.GetDefinitions().at("B")->GetTradingPeriods().size(), 1u);
}

// An empty text is not a document. The call fails, logs an ERR entry that starts with the given
// prefix, and leaves the held scheme in place.
TEST(TradingHoursSchemeList, TextThatIsNotXMLFailsWithItsEntry) {
  List list;
  Insert(list, MakeScheme("A", {}));
  qxErrorEnum result;
  const auto entries = Capture([&] { result = list.ConvertFromXML("", "TH: "); });
  EXPECT_EQ(result.GetValue(), static_cast<uint32_t>(QX_ERR_INVALID_PARAMETER));
  EXPECT_EQ(TextsAt(entries, "ERR").back(),
            "TH: Failed to convert XML data to trading hours scheme list. Unable to create XML document from XML "
            "string");
  EXPECT_EQ(entries.back().file, "qxTradingHoursSchemeList");
  EXPECT_EQ(list.GetDefinitions().size(), 1u);
}

// Each case starts from DayPeriod(). A valid period needs a defined session type, at least one
// region, at least one time, and non-NULL days with the start day not after the end day; an end
// day of 7 fails.
TEST(TradingHoursPeriod, Validity) {
  struct Case {
    const char* name;
    std::function<void(Period&)> change;
    bool valid;
  };
  const Case cases[] = {
      {"complete", [](Period&) {}, true},
      {"only a start region and an end time, days 1 and 5",
       [](Period& p) {
         // Leaves Europe/London as the only region and 16:30:00 as the only time.
         p.SetEndTimeZoneRegion("");
         p.SetStartTime(qxTime(qxNullInit));
       },
       true},
      {"days 5 and 1",
       [](Period& p) {
         p.SetStartDay(5);
         p.SetEndDay(1);
       },
       false},
      {"day 7", [](Period& p) { p.SetEndDay(7); }, false},
      {"day NULL", [](Period& p) { p.SetStartDay(Period::Day()); }, false},
      {"same day", [](Period& p) { p.SetStartDay(5); }, true},
      {"session type UNDEFINED", [](Period& p) { p.SetSessionType(qxTradingSessionTypeEnum()); }, false},
      {"both regions empty",
       [](Period& p) {
         p.SetStartTimeZoneRegion("");
         p.SetEndTimeZoneRegion("");
       },
       false},
      {"both times NULL",
       [](Period& p) {
         p.SetStartTime(qxTime(qxNullInit));
         p.SetEndTime(qxTime(qxNullInit));
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Period period = DayPeriod();
    c.change(period);
    EXPECT_EQ(period.IsValid().IsOK(), c.valid);
  }
  // Only scheme names count for a list.
  List list;
  // Period() has an UNDEFINED session type, which fails a period, yet the list that holds it
  // passes.
  Insert(list, MakeScheme("S", {Period()}));
  EXPECT_TRUE(list.IsValid().IsOK());
}

// Days print as start-end, or as a single day when they are equal. The end region is printed only
// when it differs from the start region. A default period prints NULL days and times and an empty
// region, which gives the double space.
TEST(TradingHoursPeriod, LogTexts) {
  EXPECT_EQ(DayPeriod().GetAsLogString(), "1-5 DAY Europe/London 08:00:00 - 16:30:00");
  Period sameDay = DayPeriod();
  sameDay.SetEndDay(1);
  sameDay.SetEndTimeZoneRegion("Asia/Tokyo");
  EXPECT_EQ(sameDay.GetAsLogString(), "1 DAY Europe/London 08:00:00 - Asia/Tokyo 16:30:00");
  EXPECT_EQ(Period().GetAsLogString(), "NULL undefined  NULL - NULL");

  // A scheme prints its name and a comma, then each period on a new line indented by two spaces.
  // The night period's NULL days print as a single NULL.
  EXPECT_EQ(MakeScheme("S", {}).GetAsLogString(), "SchemeName: S, ");
  EXPECT_EQ(MakeScheme("S", {DayPeriod(), NightPeriod()}).GetAsLogString(),
            "SchemeName: S, \n  1-5 DAY Europe/London 08:00:00 - 16:30:00\n  NULL NIGHT America/Chicago NULL - "
            "Asia/Tokyo NULL");
}

// Assignment and CopyInstance both give copies that don't depend on the source. Renaming the
// source's scheme and then destroying the source leaves A unchanged in target and in copy, and the
// assignment drops target's own Z.
TEST(TradingHoursSchemeList, CopiesAreSeparate) {
  auto source = std::make_unique<List>();
  Insert(*source, MakeScheme("A", {DayPeriod()}));
  List target;
  Insert(target, MakeScheme("Z", {}));
  target = *source;
  std::unique_ptr<List> copy(source->CopyInstance());
  source->GetDefinitions().at("A")->SetSchemeName("changed");
  source.reset();
  for (const List* list : {&target, copy.get()}) {
    ASSERT_EQ(list->GetDefinitions().size(), 1u);
    EXPECT_TRUE(list->GetDefinitions().at("A")->IsEqual(MakeScheme("A", {DayPeriod()})));
  }
  // Self-assignment leaves the single scheme in place.
  target = *&target;
  EXPECT_EQ(target.GetDefinitions().size(), 1u);
}

}  // namespace
