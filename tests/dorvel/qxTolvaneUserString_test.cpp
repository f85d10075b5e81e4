/*
 * Checks how a Tolvane algorithm spec turns a user string of name=value pairs, each ended by the
 * byte 0x01, into parameter objects and back. The fixture declares one script parameter for each
 * type. ExtractParametersFromUserString looks each name up among those definitions, appends a
 * parameter to the caller's list and logs the pair at Info. Further cases cover where parsing
 * stops on failure, the map overload that keeps plain texts, AddParametersToUserString leaving out
 * parameters without a value, and which name ValidateParameters reports.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "qxTolvaneAlgorithmSpec.h"
#include "qxTolvaneParameter.h"
#include "qxTolvaneTestSupport.h"
#include "time/qxDateTimeTestSupport.h"

namespace {

// The results the parsers are expected to return, compared as raw values through GetValue().
constexpr uint32_t OK = 0;
constexpr uint32_t BAD = 1000002;

// A user string written with '|' for the byte 0x01 after each pair.
std::string U(std::string text) {
  // Every '|' is replaced, so a test text cannot hold a literal '|'. For example, U("a=1|") gives
  // "a=1\x01".
  for (char& c : text) {
    if (c == '|') c = '\x01';
  }
  return text;
}

// Owns what a parser appends.
struct Parameters {
  // The list holds raw pointers that the parser allocates, so the appended objects are deleted
  // here when each test or case ends.
  ~Parameters() {
    for (qxTolvaneParameter* parameter : list) delete parameter;
  }
  // Lets a case compare what was appended, in order, without looking at the values.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const qxTolvaneParameter* parameter : list) names.push_back(parameter->GetName());
    return names;
  }
  qxTolvaneAlgorithmSpec::ParameterList list;
};

class qxTolvaneUserStringTest : public qxTolvaneLogTest {
 protected:
  void SetUp() override {
    qxTolvaneLogTest::SetUp();
    // Only limitPrice and qty are mandatory.
    const struct {
      const char* name;
      qxEnumValue type;
      bool optional;
    } definitions[] = {
        {"limitPrice", QX_TOLVANE_PARAMETER_TYPE_PRICE, false},
        {"qty", QX_TOLVANE_PARAMETER_TYPE_VOLUME, false},
        {"oid", QX_TOLVANE_PARAMETER_TYPE_ORDER_ID, true},
        {"note", QX_TOLVANE_PARAMETER_TYPE_STRING, true},
        {"factor", QX_TOLVANE_PARAMETER_TYPE_DECIMAL, true},
        {"ratio", QX_TOLVANE_PARAMETER_TYPE_DOUBLE, true},
        {"depth", QX_TOLVANE_PARAMETER_TYPE_INT32, true},
        {"active", QX_TOLVANE_PARAMETER_TYPE_BOOL, true},
        {"product", QX_TOLVANE_PARAMETER_TYPE_PRODUCT_ID, true},
        {"start", QX_TOLVANE_PARAMETER_TYPE_DATE_TIME, true},
        {"wild", QX_TOLVANE_PARAMETER_TYPE_WILDCARDABLE_PRODUCT_ID, true},
        // Declared by the script as well as by the system: the script's stands.
        {"$classroomNumber", QX_TOLVANE_PARAMETER_TYPE_STRING, true},
    };
    // A definition that is refused stops the test in SetUp, before its body runs.
    for (const auto& d : definitions) {
      ASSERT_TRUE(spec.AddScriptParameterDefinition(
          qxTolvaneParameterDefinition(d.name, qxTolvaneParameterTypeEnum(d.type), d.optional)));
    }
  }

  qxTolvaneAlgorithmSpec spec;
};

}  // namespace

TEST_F(qxTolvaneUserStringTest, EveryTypeParsesAndWritesBackTheSameString) {
  // Fixes the local zone so that the date-time text below converts the same way on every machine.
  const ScopedTimeZone zone(kOneHourEast);
  // Holds one pair for each type, plus $backTestingEnabled, which the fixture never declares. The
  // value of note, "a=b", shows that only the first '=' separates the name from the value.
  const std::string userString = U(
      "limitPrice=1.50|qty=10|oid=7|note=a=b|"
      "factor=0.5|ratio=2.25|"
      "depth=-7|"
      "active=TRUE|product=FUT ES|start=20240102:03:04:05|wild=ES*|"
      "$backTestingEnabled=TRUE|$classroomNumber=room 4|");
  Parameters parsed;
  ASSERT_EQ(spec.ExtractParametersFromUserString(userString, parsed.list).GetValue(), OK);

  // Only $backTestingEnabled is a system parameter. $classroomNumber is declared by the script, so
  // its pair is read as a script STRING.
  const struct {
    const char* name;
    qxEnumValue type;
    bool system;
  } expected[] = {
      {"limitPrice", QX_TOLVANE_PARAMETER_TYPE_PRICE, false},
      {"qty", QX_TOLVANE_PARAMETER_TYPE_VOLUME, false},
      {"oid", QX_TOLVANE_PARAMETER_TYPE_ORDER_ID, false},
      {"note", QX_TOLVANE_PARAMETER_TYPE_STRING, false},
      {"factor", QX_TOLVANE_PARAMETER_TYPE_DECIMAL, false},
      {"ratio", QX_TOLVANE_PARAMETER_TYPE_DOUBLE, false},
      {"depth", QX_TOLVANE_PARAMETER_TYPE_INT32, false},
      {"active", QX_TOLVANE_PARAMETER_TYPE_BOOL, false},
      {"product", QX_TOLVANE_PARAMETER_TYPE_PRODUCT_ID, false},
      {"start", QX_TOLVANE_PARAMETER_TYPE_DATE_TIME, false},
      {"wild", QX_TOLVANE_PARAMETER_TYPE_WILDCARDABLE_PRODUCT_ID, false},
      {"$backTestingEnabled", QX_TOLVANE_PARAMETER_TYPE_BOOL, true},
      {"$classroomNumber", QX_TOLVANE_PARAMETER_TYPE_STRING, false},
  };
  ASSERT_EQ(parsed.list.size(), std::size(expected));
  for (size_t i = 0; i < parsed.list.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(parsed.list[i]->GetName(), expected[i].name);
    EXPECT_EQ(parsed.list[i]->GetParameterType().GetValue(), static_cast<uint32_t>(expected[i].type));
    EXPECT_EQ(parsed.list[i]->GetIsSystemParameter(), expected[i].system);
    // Every pair had text, so no parsed value is NULL.
    EXPECT_FALSE(parsed.list[i]->IsNull());
  }
  // Index 9 is start, and it must be a qxTolvaneDateTimeParameter before its value can be read.
  const auto* start = dynamic_cast<const qxTolvaneDateTimeParameter*>(parsed.list[9]);
  ASSERT_NE(start, nullptr);
  // 03:04:05 is read as local time one hour east of UTC, so the stored hour becomes 02 while the
  // other fields stay the same.
  EXPECT_EQ(start->GetValue().GetAsTimeValue(), UtcSeconds(2024, 1, 2, 2, 4, 5));

  std::string written;
  // Writing the parsed list back reproduces the input exactly: the same order, the same value
  // texts such as 1.50 and TRUE, and a 0x01 after every pair.
  EXPECT_EQ(qxTolvaneAlgorithmSpec::AddParametersToUserString(parsed.list, written).GetValue(), OK);
  EXPECT_EQ(written, userString);

  // One Info entry is written for each pair, in order, in the form "fieldName: <name> value:
  // <value>".
  const std::vector<qxCapturedLogEntry> logged = Logged();
  ASSERT_EQ(logged.size(), std::size(expected));
  EXPECT_EQ(logged[0], (qxCapturedLogEntry{"qxTolvaneAlgorithmSpec", INF, "fieldName: limitPrice value: 1.50"}));
  EXPECT_EQ(logged[3].text, "fieldName: note value: a=b");
}

// A parameter whose value fails to parse stays in the list, as limitPrice and qty show, and no
// pair after the failing one is read.
TEST_F(qxTolvaneUserStringTest, FailuresStopTheParseAndKeepWhatWasAppended) {
  struct Case {
    const char* label;
    std::string text;
    uint32_t result;
    std::vector<std::string> names;
  };
  // An empty text is OK and appends nothing, but a text without its closing 0x01 fails. An empty
  // value is accepted for a STRING but not for a PRICE.
  const Case cases[] = {
      {"empty", "", OK, {}},
      {"no closing byte", "note=1", BAD, {}},
      {"begins with =", U("=1|"), BAD, {}},
      {"ends after =", "note=", BAD, {}},
      {"empty name later", U("note=1|=2|"), BAD, {"note"}},
      {"pair without =", U("note|qty=1|"), BAD, {}},
      {"empty text value", U("note=|"), OK, {"note"}},
      {"empty price value", U("limitPrice=|note=x|"), BAD, {"limitPrice"}},
      {"bad volume stops", U("note=1|qty=-1|depth=3|"), BAD, {"note", "qty"}},
      {"unknown name", U("note=1|unknown=2|note=3|"), BAD, {"note"}},
      {"duplicate names", U("note=a|note=b|"), OK, {"note", "note"}},
      {"value holds =", U("note=x=y=|"), OK, {"note"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Parameters parsed;
    EXPECT_EQ(spec.ExtractParametersFromUserString(c.text, parsed.list).GetValue(), c.result);
    EXPECT_EQ(parsed.Names(), c.names);
  }
}

// An unknown name still gets its fieldName entry first, then the lookup failure, and nothing is
// appended.
TEST_F(qxTolvaneUserStringTest, UnknownNameIsLogged) {
  Parameters parsed;
  EXPECT_EQ(spec.ExtractParametersFromUserString(U("nope=2|"), parsed.list).GetValue(), BAD);
  const std::vector<qxCapturedLogEntry> expected = {
      {"qxTolvaneAlgorithmSpec", INF, "fieldName: nope value: 2"},
      {"qxTolvaneAlgorithmSpec", INF, "Unable to find parameter definition for parameter named: nope"},
  };
  EXPECT_EQ(Logged(), expected);
}

// The parser does not clear the list: the entry already there stays, the parsed one comes after
// it, and Parameters deletes both.
TEST_F(qxTolvaneUserStringTest, ParsedValuesAreAppendedAfterExistingOnes) {
  Parameters parsed;
  parsed.list.push_back(new qxTolvaneStringParameter());
  EXPECT_EQ(spec.ExtractParametersFromUserString(U("note=1|"), parsed.list).GetValue(), OK);
  EXPECT_EQ(parsed.list.size(), 2u);
}

// A definition of UNDEFINED type is accepted, but its pair fails, and unlike a bad value it leaves
// no parameter in the list.
TEST_F(qxTolvaneUserStringTest, DefinitionOfUndefinedTypeFailsThePair) {
  ASSERT_TRUE(spec.AddScriptParameterDefinition(
      qxTolvaneParameterDefinition("odd", qxTolvaneParameterTypeEnum(UNDEFINED_VALUE), true)));
  Parameters parsed;
  EXPECT_EQ(spec.ExtractParametersFromUserString(U("odd=1|"), parsed.list).GetValue(), BAD);
  EXPECT_TRUE(parsed.list.empty());
}

// The map overload needs no spec. It stores each value as text under its name and overwrites a
// repeated name. Keys the text doesn't name are kept, and on failure the pairs read before the bad
// one stay.
TEST(qxTolvaneUserStringMapTest, PairsBecomeTextsLaterPairsWin) {
  struct Case {
    const char* label;
    std::string text;
    uint32_t result;
    std::map<std::string, std::string> parsed;
  };
  // In "pairs", a=1 and then a=3 leave "3", b keeps "x=y" after its first '=', and kept= replaces
  // "1" with an empty text.
  const Case cases[] = {
      {"empty", "", OK, {{"kept", "1"}}},
      {"pairs", U("a=1|b=x=y|a=3|kept=|"), OK, {{"a", "3"}, {"b", "x=y"}, {"kept", ""}}},
      {"unterminated tail", U("a=1|b"), BAD, {{"a", "1"}, {"kept", "1"}}},
      {"begins with =", U("=1|"), BAD, {{"kept", "1"}}},
      {"empty name later", U("a=1|=2|"), BAD, {{"a", "1"}, {"kept", "1"}}},
      {"pair without =", U("a|b=1|"), BAD, {{"kept", "1"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::map<std::string, std::string> parsed = {{"kept", "1"}};
    EXPECT_EQ(qxTolvaneAlgorithmSpec::ExtractParametersFromUserString(c.text, parsed).GetValue(), c.result);
    EXPECT_EQ(parsed, c.parsed);
  }
}

// A user string held in the map it fills parses as a copy of it does.
TEST(qxTolvaneUserStringMapTest, TextHeldInTheMapParsesAsACopyDoes) {
  struct Case {
    const char* label;
    std::string key;
    std::string text;
  };
  const Case cases[] = {
      {"its own name first", "a", U("a=1|b=2|")},
      {"its own name later", "b", U("a=1|b=2|c=3|")},
      {"past the short-text buffer", "a", U("a=1|a name past the short-text buffer=2|")},
      {"malformed after its own name", "a", U("a=1|b=2|c")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The text is read from parsed[c.key], an entry of the very map being filled, and c.key is
    // among the names the text sets, so the parse overwrites the entry it is reading.
    std::map<std::string, std::string> parsed = {{"kept", "1"}, {c.key, c.text}};
    std::map<std::string, std::string> expected = parsed;
    // std::string(c.text) parses a separate copy into expected, which starts equal to parsed.
    const uint32_t expectedResult =
        qxTolvaneAlgorithmSpec::ExtractParametersFromUserString(std::string(c.text), expected).GetValue();
    EXPECT_EQ(qxTolvaneAlgorithmSpec::ExtractParametersFromUserString(parsed[c.key], parsed).GetValue(),
              expectedResult);
    EXPECT_EQ(parsed, expected);
  }
}

// Appends after the text already given. Entries without a value and null pointers are skipped, and
// the rest are written as name=value followed by 0x01.
TEST(qxTolvaneUserStringWriteTest, OnlyParametersWithAValueAreWritten) {
  qxTolvaneStringParameter empty;
  empty.SetName("empty");
  qxTolvaneInt32Parameter noChange;
  noChange.SetName("noChange");
  noChange.SetValue(qxTolvaneParameterText::IntWrapper(2147483646));
  qxTolvanePriceParameter price;
  price.SetName("p");
  // PersistValueFromString gives price the only value that has text to write.
  ASSERT_TRUE(price.PersistValueFromString("2.5").IsOK());

  std::string text = U("x=1|");
  // NULL values, a NO_CHANGE value that has no text and a missing object are left out.
  const qxTolvaneAlgorithmSpec::ParameterList list = {&empty, &noChange, nullptr, &price};
  EXPECT_EQ(qxTolvaneAlgorithmSpec::AddParametersToUserString(list, text).GetValue(), OK);
  EXPECT_EQ(text, U("x=1|p=2.5|"));

  // The const-pointer overload, given nothing it can write, leaves the text untouched rather than
  // clearing it.
  const qxTolvaneAlgorithmSpec::ConstParameterList constList = {&empty};
  std::string unchanged = "y";
  EXPECT_EQ(qxTolvaneAlgorithmSpec::AddParametersToUserString(constList, unchanged).GetValue(), OK);
  EXPECT_EQ(unchanged, "y");
}

// The definitions are added as b, a, c, and only c is optional. A missing name is reported by name
// order, not by insertion order, yet a given mandatory parameter whose value is NULL is reported
// before any missing name.
TEST(qxTolvaneValidateTest, ReportsTheFirstNullOrTheSmallestMissingName) {
  qxTolvaneAlgorithmSpec spec;
  ASSERT_TRUE(spec.AddScriptParameterDefinition(
      qxTolvaneParameterDefinition("b", qxTolvaneParameterTypeEnum(QX_TOLVANE_PARAMETER_TYPE_STRING), false)));
  ASSERT_TRUE(spec.AddScriptParameterDefinition(
      qxTolvaneParameterDefinition("a", qxTolvaneParameterTypeEnum(QX_TOLVANE_PARAMETER_TYPE_STRING), false)));
  ASSERT_TRUE(spec.AddScriptParameterDefinition(
      qxTolvaneParameterDefinition("c", qxTolvaneParameterTypeEnum(QX_TOLVANE_PARAMETER_TYPE_STRING), true)));

  qxTolvaneStringParameter aSet;
  aSet.SetName("a");
  ASSERT_TRUE(aSet.PersistValueFromString("1").IsOK());
  qxTolvaneStringParameter bSet;
  bSet.SetName("b");
  ASSERT_TRUE(bSet.PersistValueFromString("2").IsOK());
  qxTolvaneStringParameter bNull;
  bNull.SetName("b");
  qxTolvaneStringParameter cNull;
  cNull.SetName("c");

  struct Case {
    const char* label;
    qxTolvaneAlgorithmSpec::ParameterList parameters;
    bool valid;
    const char* message;
  };
  // In the last case the null pointer is skipped, the optional c may be NULL, and the order of the
  // list does not matter.
  const Case cases[] = {
      {"none given", {}, false, "Mandatory parameter: a is not set"},
      {"null reported before missing", {&bNull}, false, "Mandatory parameter: b is not set"},
      {"one missing", {&bSet, &cNull}, false, "Mandatory parameter: a is not set"},
      {"all set, optional null", {nullptr, &bSet, &cNull, &aSet}, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // "stale" shows that message is overwritten in every case, and that it is set empty when the
    // parameters are valid.
    std::string message = "stale";
    EXPECT_EQ(spec.ValidateParameters(c.parameters, message), c.valid);
    EXPECT_EQ(message, c.message);
  }
}
