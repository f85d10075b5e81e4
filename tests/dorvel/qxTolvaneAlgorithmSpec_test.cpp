/*
 * Checks how Tolvane parameter definitions, limits and algorithm specifications are written to XML
 * and read back, comparing each output with exact golden text. ElementText and ReadElement wrap
 * the element-level ConvertToXML and ConvertFromXML of a definition or limit in a document with
 * one root, and Written serialises a whole specification. Fill builds the specification whose
 * output must equal FILLED_SPEC, and later tests reuse it as a base. The reading tests pin down
 * which fields survive bad input. The tests on the qxTolvaneLogTest fixture also compare the log
 * entries that Logged() returns, including those written when a specification is handed its own
 * lists.
 */
#include "qxTolvaneAlgorithmSpec.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "qxTolvaneLimit.h"
#include "qxTolvaneParameterDefinition.h"
#include "qxTolvaneTestSupport.h"
#include "qxXMLDocument.h"
#include "qxXMLElement.h"

namespace {

// These are the result values that readers and writers return, compared by number. BAD comes from
// text that does not parse into a field, such as an unknown type name, lower-case "false", "x5" or
// an unterminated document. MISSING comes from an absent or empty required element, or an invalid
// target element.
constexpr uint32_t OK = 0;
constexpr uint32_t BAD = 1000002;
constexpr uint32_t MISSING = 1000201;

// Wraps a raw enum value in the typed enum that the definition constructors take.
qxTolvaneParameterTypeEnum Type(qxEnumValue value) { return qxTolvaneParameterTypeEnum(value); }

// Fails the current test if writing fails, but still returns the text so that whole documents can
// be compared in a single expectation.
std::string Written(qxTolvaneAlgorithmSpec& spec) {
  std::string xml;
  EXPECT_EQ(spec.ConvertToXML(xml, "").GetValue(), OK);
  return xml;
}

// A definition or limit written into a fresh element, as its owner does.
template <typename Item>
std::string ElementText(const Item& item, const char* name, uint32_t& result) {
  // The root gets the element name the owner would use, such as "Parameter" or "Limit". The
  // writer's result code goes out through result, and the saved text is returned even when the
  // writer fails.
  qxXMLDocument document;
  EXPECT_TRUE(document.CreateDocument(name).IsOK());
  qxXMLElement root = document.GetRootElement();
  result = item.ConvertToXML(root).GetValue();
  std::string xml;
  EXPECT_TRUE(document.SaveToString(xml).IsOK());
  return xml;
}

// Hands the parsed root to the item's reader and returns its code. Whatever the reader set before
// it stopped stays in the item, which the reading-rule tests inspect.
template <typename Item>
uint32_t ReadElement(Item& item, const std::string& xml) {
  qxXMLDocument document;
  EXPECT_TRUE(document.LoadFromString(xml).IsOK());
  qxXMLElement root = document.GetRootElement();
  return item.ConvertFromXML(root).GetValue();
}

// Fill's exact output. The script text is escaped ("<" as &lt;, "&&" as &amp;&amp;) and the
// elements always come in this order. Modules appear sorted (alpha before zeta) and once each, and
// the hedged limit's null-free account is written as 77.
const char* const FILLED_SPEC =
    "<TolvaneAlgorithmSpec><ScriptSourceCode>x &lt; y &amp;&amp; run()</ScriptSourceCode>"
    "<Parameters><Parameter><Name>limitPrice</Name><ParameterType>QX_TOLVANE_PARAMETER_TYPE_PRICE</ParameterType>"
    "<Optional>FALSE</Optional><SystemParameter>FALSE</SystemParameter><ReadOnly>FALSE</ReadOnly>"
    "<Description>Limit price</Description>"
    "<ValidValues><ValidValue>1</ValidValue><ValidValue>2</ValidValue></ValidValues></Parameter></Parameters>"
    "<SyntheticOrderType>QX_SYNTH_ORDER_TYPE_TOLVANE</SyntheticOrderType>"
    "<Limits><Limit><ProductID>ES</ProductID><MaxShort>5</MaxShort><MaxLong>10</MaxLong><MaxBuys>3</MaxBuys>"
    "<MaxSells>4</MaxSells><ClipLimit>2</ClipLimit><Strategy>TRUE</Strategy><Netting>FALSE</Netting>"
    "<MarginRiskStrategy>FALSE</MarginRiskStrategy><AccountID>77</AccountID></Limit></Limits>"
    "<Modules><Module><Name>alpha</Name></Module><Module><Name>zeta</Name></Module></Modules>"
    "<OutputParameters><OutputParameter><Name>fills</Name>"
    "<ParameterType>QX_TOLVANE_PARAMETER_TYPE_INT32</ParameterType><Optional>TRUE</Optional>"
    "<SystemParameter>FALSE</SystemParameter><ReadOnly>TRUE</ReadOnly><Description></Description><ValidValues/>"
    "</OutputParameter></OutputParameters><HideParentOrder>TRUE</HideParentOrder></TolvaneAlgorithmSpec>";

// Gives the price definition ReadOnly FALSE explicitly, because a definition built without that
// setter writes ReadOnly TRUE. The limit constructor order is MaxShort 5, MaxLong 10, MaxBuys 3,
// MaxSells 4, ClipLimit 2.
void Fill(qxTolvaneAlgorithmSpec& spec) {
  spec.SetScriptSourceCode("x < y && run()");
  qxTolvaneParameterDefinition price("limitPrice", Type(QX_TOLVANE_PARAMETER_TYPE_PRICE), false);
  price.SetReadOnly(false);
  price.SetDescription("Limit price");
  price.SetValidValues({"1", "2"});
  ASSERT_TRUE(spec.AddScriptParameterDefinition(price));
  ASSERT_TRUE(spec.AddScriptOutputParameterDefinition(
      qxTolvaneParameterDefinition("fills", Type(QX_TOLVANE_PARAMETER_TYPE_INT32), true)));
  qxTolvaneLimit limit("ES", 5, 10, 3, 4, 2, "", qxTolvaneLimit::AccountID(77));
  limit.SetIsPartOfStrategy(true);
  ASSERT_TRUE(spec.AddLimit(limit));
  ASSERT_TRUE(spec.AddModule("zeta"));
  ASSERT_TRUE(spec.AddModule("alpha"));
  // Adding "zeta" a second time still returns true, yet FILLED_SPEC lists it only once, because
  // modules are kept as a set.
  ASSERT_TRUE(spec.AddModule("zeta"));
  spec.SetHideParentOrder(true);
}

}  // namespace

// ---- definitions ----

TEST(qxTolvaneParameterDefinitionTest, ElementRoundTripKeepsEveryField) {
  // The third constructor argument is Optional, so false here writes Optional FALSE. The
  // description "<" is escaped on write, and the empty valid value is written as an empty element
  // rather than being dropped.
  qxTolvaneParameterDefinition definition("qty", Type(QX_TOLVANE_PARAMETER_TYPE_VOLUME), false);
  definition.SetDescription("a < b");
  definition.SetValidValues({"10", "", "20"});
  uint32_t result = 1;
  const std::string xml = ElementText(definition, "Parameter", result);
  EXPECT_EQ(result, OK);
  EXPECT_EQ(xml,
            "<Parameter><Name>qty</Name><ParameterType>QX_TOLVANE_PARAMETER_TYPE_VOLUME</ParameterType>"
            "<Optional>FALSE</Optional><SystemParameter>FALSE</SystemParameter><ReadOnly>TRUE</ReadOnly>"
            "<Description>a &lt; b</Description><ValidValues><ValidValue>10</ValidValue><ValidValue></ValidValue>"
            "<ValidValue>20</ValidValue></ValidValues></Parameter>");

  qxTolvaneParameterDefinition read;
  // The preset "kept" entry shows that reading appends valid values instead of replacing them.
  read.SetValidValues({"kept"});
  EXPECT_EQ(ReadElement(read, xml), OK);
  EXPECT_EQ(read.GetName(), "qty");
  EXPECT_EQ(read.GetParameterType().GetValue(), static_cast<uint32_t>(QX_TOLVANE_PARAMETER_TYPE_VOLUME));
  EXPECT_FALSE(read.GetOptional());
  EXPECT_FALSE(read.GetIsSystemParameter());
  EXPECT_TRUE(read.GetReadOnly());
  EXPECT_EQ(read.GetDescription(), "a < b");
  // Appended to what the definition held; an empty value reads as the empty text.
  EXPECT_EQ(read.GetValidValues(), (std::vector<std::string>{"kept", "10", "", "20"}));
}

TEST(qxTolvaneParameterDefinitionTest, InvalidElementWritesNothing) {
  qxTolvaneParameterDefinition definition("x", Type(QX_TOLVANE_PARAMETER_TYPE_BOOL), true);
  // A default-constructed element is not valid, so the writer returns MISSING instead of writing.
  qxXMLElement invalid;
  EXPECT_EQ(definition.ConvertToXML(invalid).GetValue(), MISSING);
}

// Each case reads into a definition preset to name "old" with Optional true. An empty name fails
// with MISSING before anything is set, so both presets stay. The type name "BOOL" without its
// prefix fails with BAD after the name is read but before Optional. Lower-case "false" yields BAD
// while Optional ends false. An absent ValidValues list, SystemParameter or ReadOnly still reads
// as OK. The valid-value list stops at the first child not named ValidValue, so only "a" is read
// and "c" is not.
TEST(qxTolvaneParameterDefinitionTest, ReadingRules) {
  struct Case {
    const char* label;
    const char* xml;
    uint32_t result;
    const char* name;
    bool optional;
    std::vector<std::string> validValues;
  };
  const Case cases[] = {
      {"empty name", "<P><Name></Name><ParameterType>QX_TOLVANE_PARAMETER_TYPE_BOOL</ParameterType></P>", MISSING,
       "old", true, {}},
      {"unknown type", "<P><Name>n</Name><ParameterType>BOOL</ParameterType><Optional>FALSE</Optional></P>", BAD, "n",
       true, {}},
      {"optional in lower case", "<P><Name>n</Name><ParameterType>QX_TOLVANE_PARAMETER_TYPE_BOOL</ParameterType>"
       "<Optional>false</Optional></P>", BAD, "n", false, {}},
      {"no valid values", "<P><Name>n</Name><ParameterType>QX_TOLVANE_PARAMETER_TYPE_BOOL</ParameterType>"
       "<Optional>FALSE</Optional></P>", OK, "n", false, {}},
      {"list ends at another name", "<P><Name>n</Name><ParameterType>QX_TOLVANE_PARAMETER_TYPE_BOOL</ParameterType>"
       "<Optional>FALSE</Optional><SystemParameter>TRUE</SystemParameter><ReadOnly>FALSE</ReadOnly>"
       "<Description>d</Description><ValidValues><ValidValue>a</ValidValue><Other>b</Other>"
       "<ValidValue>c</ValidValue></ValidValues></P>", OK, "n", false, {"a"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // A fresh definition per case keeps one case's appended valid values out of the next.
    qxTolvaneParameterDefinition definition("old", Type(QX_TOLVANE_PARAMETER_TYPE_STRING), true);
    EXPECT_EQ(ReadElement(definition, c.xml), c.result);
    EXPECT_EQ(definition.GetName(), c.name);
    EXPECT_EQ(definition.GetOptional(), c.optional);
    EXPECT_EQ(definition.GetValidValues(), c.validValues);
  }
}

// ---- limits ----

TEST(qxTolvaneLimitTest, ValueConstructorTakesMaxShortFirst) {
  // The seventh, text argument is not checked here. All three flags default to false.
  const qxTolvaneLimit limit("P", 1, 2, 3, 4, 5, "ignored", qxTolvaneLimit::AccountID(9));
  EXPECT_EQ(limit.GetMaxShort(), 1u);
  EXPECT_EQ(limit.GetMaxLong(), 2u);
  EXPECT_EQ(limit.GetMaxBuys(), 3u);
  EXPECT_EQ(limit.GetMaxSells(), 4u);
  EXPECT_EQ(limit.GetClipLimit(), 5u);
  EXPECT_EQ(limit.GetAccountID().GetValue(), 9u);
  EXPECT_FALSE(limit.GetIsPartOfStrategy() || limit.GetAllowNetting() || limit.GetMarginRiskStrategy());
}

// A list handed its own limits ends as one handed an equal copy of them.
TEST(qxTolvaneLimitTest, CopyListFromItselfKeepsEveryLimit) {
  // Each list holds a null entry between two real limits, one of them a context limit. The loop
  // dereferences every entry of both results, so the null is carried into neither. The copy made
  // from the separate equal list is the reference that the self-copy must match entry by entry.
  const qxTolvaneLimit first("a product ID past the short-text buffer", 1, 2, 3, 4, 5, "",
                             qxTolvaneLimit::AccountID(6));
  qxTolvaneLimit context;
  context.SetContextLimit();
  qxTolvaneLimit::List list = {first.CopyInstance(), nullptr, context.CopyInstance()};
  qxTolvaneLimit::List copy = {first.CopyInstance(), nullptr, context.CopyInstance()};
  qxTolvaneLimit::List expected;
  qxTolvaneLimit::CopyList(copy, expected);
  qxTolvaneLimit::CopyList(list, list);
  ASSERT_EQ(list.size(), expected.size());
  for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i]->GetAsString(), expected[i]->GetAsString());
  // All three lists were filled with CopyInstance results by this test, so each is cleared here.
  qxTolvaneLimit::ClearList(list);
  qxTolvaneLimit::ClearList(copy);
  qxTolvaneLimit::ClearList(expected);
}

// The log text puts MaxSells before MaxBuys, the reverse of the constructor order, so 3 and 4
// appear swapped relative to the arguments. A null account ID leaves nothing after "AccountID : ".
TEST(qxTolvaneLimitTest, LogText) {
  qxTolvaneLimit limit("P", 5, 10, 3, 4, 2, "", qxTolvaneLimit::AccountID());
  EXPECT_EQ(limit.GetAsString(),
            "Product : P , MaxShort : 5 , MaxLong : 10 , MaxSells : 4 , MaxBuys : 3 , ClipLimit : 2 , "
            "Strategy : FALSE , Netting : FALSE , MarginRiskStrategy : FALSE , AccountID : ");
  limit.SetAllowNetting(true);
  limit.SetAccountID(qxTolvaneLimit::AccountID(12));
  EXPECT_EQ(limit.GetAsString(),
            "Product : P , MaxShort : 5 , MaxLong : 10 , MaxSells : 4 , MaxBuys : 3 , ClipLimit : 2 , "
            "Strategy : FALSE , Netting : TRUE , MarginRiskStrategy : FALSE , AccountID : 12");
}

// SetContextLimit sets the product ID to "[CONTEXT]", and IsContextLimit matches that text
// case-sensitively, so "[context]" is not a context limit.
TEST(qxTolvaneLimitTest, ContextLimit) {
  qxTolvaneLimit limit;
  EXPECT_FALSE(limit.IsContextLimit());
  limit.SetContextLimit();
  EXPECT_TRUE(limit.IsContextLimit());
  EXPECT_EQ(limit.GetProductID(), "[CONTEXT]");
  limit.SetProductID("[context]");
  EXPECT_FALSE(limit.IsContextLimit());
}

// A null account ID is written as 4294967295, and reading that value back gives null again,
// overwriting the preset account 5.
TEST(qxTolvaneLimitTest, NullAccountRoundTrips) {
  qxTolvaneLimit limit("P", 0, 0, 0, 0, 0, "", qxTolvaneLimit::AccountID());
  uint32_t result = 1;
  const std::string xml = ElementText(limit, "Limit", result);
  EXPECT_EQ(result, OK);
  EXPECT_EQ(xml,
            "<Limit><ProductID>P</ProductID><MaxShort>0</MaxShort><MaxLong>0</MaxLong><MaxBuys>0</MaxBuys>"
            "<MaxSells>0</MaxSells><ClipLimit>0</ClipLimit><Strategy>FALSE</Strategy><Netting>FALSE</Netting>"
            "<MarginRiskStrategy>FALSE</MarginRiskStrategy><AccountID>4294967295</AccountID></Limit>");
  qxTolvaneLimit read;
  read.SetAccountID(qxTolvaneLimit::AccountID(5));
  EXPECT_EQ(ReadElement(read, xml), OK);
  EXPECT_TRUE(read.GetAccountID().IsNull());
}

// A bad "MaxShort" stops "MaxLong"; the reader has lost its place for the rest.
TEST(qxTolvaneLimitTest, BadMaxShortKeepsTheLaterFields) {
  // Every numeric field is preset (7 to 12) so that the test can show which fields the failed read
  // reached. ProductID comes before the bad number and is read, while MaxShort and everything
  // after it keep their presets.
  qxTolvaneLimit read("old", 7, 8, 9, 10, 11, "", qxTolvaneLimit::AccountID(12));
  EXPECT_EQ(ReadElement(read,
                        "<Limit><ProductID>P</ProductID><MaxShort>x5</MaxShort><MaxLong>1</MaxLong><MaxBuys>1</MaxBuys>"
                        "<MaxSells>1</MaxSells><ClipLimit>1</ClipLimit><AccountID>1</AccountID></Limit>"),
            BAD);
  EXPECT_EQ(read.GetProductID(), "P");
  EXPECT_EQ(read.GetMaxShort(), 7u);
  EXPECT_EQ(read.GetMaxLong(), 8u);
  EXPECT_EQ(read.GetMaxBuys(), 9u);
  EXPECT_EQ(read.GetClipLimit(), 11u);
  EXPECT_EQ(read.GetAccountID().GetValue(), 12u);
}

// ---- specifications ----

TEST(qxTolvaneAlgorithmSpecTest, DefaultDocumentRoundTrips) {
  // The default specification writes empty text for the script, self-closing empty lists and the
  // TOLVANE order type. Reading that text and writing again reproduces it exactly.
  qxTolvaneAlgorithmSpec spec;
  const std::string xml = Written(spec);
  EXPECT_EQ(xml,
            "<TolvaneAlgorithmSpec><ScriptSourceCode></ScriptSourceCode><Parameters/>"
            "<SyntheticOrderType>QX_SYNTH_ORDER_TYPE_TOLVANE</SyntheticOrderType><Limits/><Modules/>"
            "<OutputParameters/><HideParentOrder>FALSE</HideParentOrder></TolvaneAlgorithmSpec>");
  qxTolvaneAlgorithmSpec read;
  EXPECT_EQ(read.ConvertFromXML(xml, "").GetValue(), OK);
  EXPECT_EQ(Written(read), xml);
}

TEST(qxTolvaneAlgorithmSpecTest, FilledDocumentAndReadBack) {
  qxTolvaneAlgorithmSpec spec;
  Fill(spec);
  EXPECT_EQ(Written(spec), FILLED_SPEC);

  qxTolvaneAlgorithmSpec read;
  // Starting from an undefined order type shows that the SyntheticOrderType element, not the
  // default, sets the value read back.
  read.SetSyntheticOrderType(qxSyntheticOrderTypeEnum(UNDEFINED_VALUE));
  ASSERT_EQ(read.ConvertFromXML(FILLED_SPEC, "").GetValue(), OK);
  EXPECT_EQ(Written(read), FILLED_SPEC);
  EXPECT_EQ(read.GetScriptSourceCode(), "x < y && run()");
  ASSERT_NE(read.GetScriptParameterDefinition("limitPrice"), nullptr);
  EXPECT_EQ(read.GetScriptParameterDefinition("limitPrice")->GetDescription(), "Limit price");
  ASSERT_NE(read.GetScriptOutputParameterDefinition("fills"), nullptr);
  EXPECT_EQ(read.GetSyntheticOrderType().GetValue(), static_cast<uint32_t>(QX_SYNTH_ORDER_TYPE_TOLVANE));
  ASSERT_EQ(read.GetLimits().size(), 1u);
  EXPECT_EQ(read.GetLimits()[0]->GetAsString(), spec.GetLimits()[0]->GetAsString());
  // The set orders the modules, so the expected value does not depend on the order they were added
  // in.
  EXPECT_EQ(read.GetModules(), (std::set<std::string>{"alpha", "zeta"}));
  EXPECT_TRUE(read.GetHideParentOrder());
}

// In each case, the first item that fails is not added, the rest of its list is skipped and every
// later list stays empty, while earlier lists keep what they read. For "limit without product", 1
// parameter is kept, and limit B, the module and the output are lost. For "definition without
// type", everything is 0. For "empty module name", module m and the limit are kept, while "n" and
// the output are lost.
TEST(qxTolvaneAlgorithmSpecTest, FailedItemEndsItsListAndTheLaterLists) {
  struct Case {
    const char* label;
    const char* lists;
    uint32_t result;
    size_t definitions;
    size_t limits;
    size_t modules;
    size_t outputs;
  };
  const Case cases[] = {
      {"limit without product", "<Parameters><Parameter><Name>a</Name><ParameterType>QX_TOLVANE_PARAMETER_TYPE_BOOL"
       "</ParameterType><Optional>TRUE</Optional></Parameter></Parameters>"
       "<SyntheticOrderType>QX_SYNTH_ORDER_TYPE_TOLVANE</SyntheticOrderType>"
       "<Limits><Limit><MaxShort>1</MaxShort></Limit><Limit><ProductID>B</ProductID></Limit></Limits>"
       "<Modules><Module><Name>m</Name></Module></Modules>"
       "<OutputParameters><OutputParameter><Name>o</Name><ParameterType>QX_TOLVANE_PARAMETER_TYPE_BOOL"
       "</ParameterType><Optional>TRUE</Optional></OutputParameter></OutputParameters>",
       MISSING, 1, 0, 0, 0},
      {"definition without type", "<Parameters><Parameter><Name>a</Name></Parameter></Parameters>"
       "<SyntheticOrderType>QX_SYNTH_ORDER_TYPE_TOLVANE</SyntheticOrderType>"
       "<Limits><Limit><ProductID>B</ProductID><MaxShort>1</MaxShort><MaxLong>2</MaxLong></Limit></Limits>"
       "<Modules><Module><Name>m</Name></Module></Modules><OutputParameters/>",
       MISSING, 0, 0, 0, 0},
      {"empty module name", "<Parameters/><SyntheticOrderType>QX_SYNTH_ORDER_TYPE_TOLVANE</SyntheticOrderType>"
       "<Limits><Limit><ProductID>B</ProductID><MaxShort>1</MaxShort><MaxLong>2</MaxLong></Limit></Limits>"
       "<Modules><Module><Name>m</Name></Module><Module><Name></Name></Module><Module><Name>n</Name></Module>"
       "</Modules><OutputParameters><OutputParameter><Name>o</Name><ParameterType>QX_TOLVANE_PARAMETER_TYPE_BOOL"
       "</ParameterType><Optional>TRUE</Optional></OutputParameter></OutputParameters>",
       MISSING, 0, 1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Every case shares the same script text and HideParentOrder element around its lists, so the
    // checks after the loop body hold for all cases.
    const std::string xml = std::string("<TolvaneAlgorithmSpec><ScriptSourceCode>s</ScriptSourceCode>") + c.lists +
                            "<HideParentOrder>TRUE</HideParentOrder></TolvaneAlgorithmSpec>";
    qxTolvaneAlgorithmSpec spec;
    EXPECT_EQ(spec.ConvertFromXML(xml, "").GetValue(), c.result);
    EXPECT_EQ(spec.GetScriptParameterDefinitions().size(), c.definitions);
    EXPECT_EQ(spec.GetLimits().size(), c.limits);
    EXPECT_EQ(spec.GetModules().size(), c.modules);
    EXPECT_EQ(spec.GetScriptOutputParameterDefinitions().size(), c.outputs);
    // The fields outside the lists are still read.
    EXPECT_EQ(spec.GetScriptSourceCode(), "s");
    EXPECT_TRUE(spec.GetHideParentOrder());
  }
}

TEST(qxTolvaneAlgorithmSpecTest, SystemDefinitionsAreKnownButNotScriptOnes) {
  qxTolvaneAlgorithmSpec spec;
  // The derived struct may form a pointer to the protected base member and call it on a plain
  // qxTolvaneAlgorithmSpec, which is the only way the test can reach the system definitions.
  struct Access : qxTolvaneAlgorithmSpec {
    static const qxTolvaneParameterDefinition* System(const qxTolvaneAlgorithmSpec& s, const std::string& name) {
      return (s.*(&Access::_GetSystemParameterDefinition))(name);
    }
  };
  const struct {
    const char* name;
    qxEnumValue type;
  } system[] = {
      {"$backTestingEnabled", QX_TOLVANE_PARAMETER_TYPE_BOOL},
      {"$backTestingStartTime", QX_TOLVANE_PARAMETER_TYPE_DATE_TIME},
      {"$backTestingEndTime", QX_TOLVANE_PARAMETER_TYPE_DATE_TIME},
      {"$backTestingSpeedMultiplier", QX_TOLVANE_PARAMETER_TYPE_DECIMAL},
      {"$classroomPlaybackEnabled", QX_TOLVANE_PARAMETER_TYPE_BOOL},
      {"$classroomNumber", QX_TOLVANE_PARAMETER_TYPE_VOLUME},
  };
  for (const auto& s : system) {
    SCOPED_TRACE(s.name);
    // Each of the six $-named definitions must exist with its listed type and be marked system,
    // optional and read-only. The public script lookup must still return null for it.
    const qxTolvaneParameterDefinition* definition = Access::System(spec, s.name);
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(definition->GetParameterType().GetValue(), static_cast<uint32_t>(s.type));
    EXPECT_TRUE(definition->GetIsSystemParameter());
    EXPECT_TRUE(definition->GetOptional());
    EXPECT_TRUE(definition->GetReadOnly());
    EXPECT_EQ(spec.GetScriptParameterDefinition(s.name), nullptr);
    // One set per process.
    EXPECT_EQ(Access::System(qxTolvaneAlgorithmSpec(), s.name), definition);
  }
}

// Modules are ordered by byte value, so upper-case "B" sorts before both "a" and "b".
TEST(qxTolvaneAlgorithmSpecTest, ModulesAreWrittenInByteOrder) {
  qxTolvaneAlgorithmSpec spec;
  spec.SetModules({"b", "B", "a"});
  const std::string xml = Written(spec);
  EXPECT_NE(xml.find("<Modules><Module><Name>B</Name></Module><Module><Name>a</Name></Module>"
                     "<Module><Name>b</Name></Module></Modules>"),
            std::string::npos);
}

// Uses the shared log fixture, whose Logged() returns the entries captured during the test.
class qxTolvaneAlgorithmSpecLogTest : public qxTolvaneLogTest {};

// The second "a" is refused in each list and logged once per refusal, and the first definition, of
// type STRING, is the one that stays. The input and output lists are checked separately, so "a" is
// allowed in both.
TEST_F(qxTolvaneAlgorithmSpecLogTest, DuplicateDefinitionIsRefusedAndLogged) {
  qxTolvaneAlgorithmSpec spec;
  const qxTolvaneParameterDefinition first("a", Type(QX_TOLVANE_PARAMETER_TYPE_STRING), true);
  const qxTolvaneParameterDefinition second("a", Type(QX_TOLVANE_PARAMETER_TYPE_INT32), true);
  EXPECT_TRUE(spec.AddScriptParameterDefinition(first));
  EXPECT_FALSE(spec.AddScriptParameterDefinition(second));
  EXPECT_TRUE(spec.AddScriptOutputParameterDefinition(first));
  EXPECT_FALSE(spec.AddScriptOutputParameterDefinition(second));
  EXPECT_EQ(spec.GetScriptParameterDefinitions().size(), 1u);
  EXPECT_EQ(spec.GetScriptParameterDefinition("a")->GetParameterType().GetValue(),
            static_cast<uint32_t>(QX_TOLVANE_PARAMETER_TYPE_STRING));
  // A script definition may bear a system parameter's name.
  EXPECT_TRUE(spec.AddScriptParameterDefinition(
      qxTolvaneParameterDefinition("$classroomNumber", Type(QX_TOLVANE_PARAMETER_TYPE_STRING), true)));
  // Exactly two refusals are logged. Adding the script definition named like a system parameter
  // writes nothing to the log.
  const std::vector<qxCapturedLogEntry> expected = {
      {"qxTolvaneAlgorithmSpec", ERR, "Paramter already exists with name: a"},
      {"qxTolvaneAlgorithmSpec", ERR, "Paramter already exists with name: a"},
  };
  EXPECT_EQ(Logged(), expected);
}

// Text that does not parse returns BAD and leaves the existing script text untouched. The last log
// entry starts with the caller's prefix.
TEST_F(qxTolvaneAlgorithmSpecLogTest, TextThatIsNoDocumentKeepsTheSpecification) {
  qxTolvaneAlgorithmSpec spec;
  spec.SetScriptSourceCode("kept");
  EXPECT_EQ(spec.ConvertFromXML("<TolvaneAlgorithmSpec>", "job 7: ").GetValue(), BAD);
  EXPECT_EQ(spec.GetScriptSourceCode(), "kept");
  const std::vector<qxCapturedLogEntry> logged = Logged();
  ASSERT_FALSE(logged.empty());
  EXPECT_EQ(logged.back(),
            (qxCapturedLogEntry{"qxTolvaneAlgorithmSpec", ERR,
                                "job 7: Failed to convert XML data to Tolvane Algorithm Spec. Unable to create XML "
                                "document from XML string"}));
}

// Two definitions of one name (a document may hold them) survive a copy,
// and lookups by name find the same one as in the source.
TEST_F(qxTolvaneAlgorithmSpecLogTest, CopiesKeepTheirDefinitions) {
  // The reader does not refuse a repeated name: both "a" definitions are read, and a lookup finds
  // the later INT32 one at index 1. Reading these duplicates logs nothing.
  const std::string xml =
      "<TolvaneAlgorithmSpec><ScriptSourceCode>s</ScriptSourceCode><Parameters>"
      "<Parameter><Name>a</Name><ParameterType>QX_TOLVANE_PARAMETER_TYPE_STRING</ParameterType>"
      "<Optional>TRUE</Optional></Parameter>"
      "<Parameter><Name>a</Name><ParameterType>QX_TOLVANE_PARAMETER_TYPE_INT32</ParameterType>"
      "<Optional>FALSE</Optional></Parameter></Parameters>"
      "<SyntheticOrderType>QX_SYNTH_ORDER_TYPE_TOLVANE</SyntheticOrderType><Limits/><Modules/>"
      "<OutputParameters><OutputParameter><Name>o</Name><ParameterType>QX_TOLVANE_PARAMETER_TYPE_BOOL"
      "</ParameterType><Optional>TRUE</Optional></OutputParameter></OutputParameters>"
      "<HideParentOrder>FALSE</HideParentOrder></TolvaneAlgorithmSpec>";
  qxTolvaneAlgorithmSpec spec;
  ASSERT_EQ(spec.ConvertFromXML(xml, "").GetValue(), OK);
  ASSERT_EQ(spec.GetScriptParameterDefinitions().size(), 2u);
  EXPECT_EQ(spec.GetScriptParameterDefinition("a")->GetParameterType().GetValue(),
            static_cast<uint32_t>(QX_TOLVANE_PARAMETER_TYPE_INT32));
  // Owned, but not reachable by name.
  spec.GetScriptParameterDefinitions().push_back(
      new qxTolvaneParameterDefinition("unnamed", Type(QX_TOLVANE_PARAMETER_TYPE_BOOL), true));
  spec.AddLimit(qxTolvaneLimit("L", 1, 2, 3, 4, 5, "", qxTolvaneLimit::AccountID(6)));

  // The copy must write the same text and hold the same three definitions, but as new objects. Its
  // lookups must also resolve within the copy: "a" finds the copy's index 1 and "unnamed" stays
  // unreachable.
  const std::unique_ptr<qxTolvaneAlgorithmSpec> copy(spec.CopyInstance());
  EXPECT_EQ(Written(*copy), Written(spec));
  ASSERT_EQ(copy->GetScriptParameterDefinitions().size(), 3u);
  EXPECT_EQ(copy->GetScriptParameterDefinition("a"), copy->GetScriptParameterDefinitions()[1]);
  EXPECT_EQ(copy->GetScriptParameterDefinition("unnamed"), nullptr);
  EXPECT_NE(copy->GetScriptParameterDefinitions()[0], spec.GetScriptParameterDefinitions()[0]);
  ASSERT_NE(copy->GetScriptOutputParameterDefinition("o"), nullptr);
  ASSERT_EQ(copy->GetLimits().size(), 1u);
  EXPECT_NE(copy->GetLimits()[0], spec.GetLimits()[0]);
  // Neither reading duplicate names from a document nor copying them writes a log entry.
  EXPECT_TRUE(Logged().empty());
}

// A specification handed one of its own lists ends as one handed an equal
// copy: the same entries, each found by name, and the same log entries.
TEST_F(qxTolvaneAlgorithmSpecLogTest, OwnListsReplaceTheListsAsEqualCopiesDo) {
  using Set = std::function<void(qxTolvaneAlgorithmSpec& target, const qxTolvaneAlgorithmSpec& source)>;
  // Each case hands one list getter's result to the matching setter, first from a separate copy
  // and then from the same specification.
  struct Case {
    const char* name;
    Set set;
  } cases[] = {
      {"parameter definitions",
       [](qxTolvaneAlgorithmSpec& target, const qxTolvaneAlgorithmSpec& source) {
         target.SetScriptParameterDefinitions(source.GetScriptParameterDefinitions());
       }},
      {"output parameter definitions",
       [](qxTolvaneAlgorithmSpec& target, const qxTolvaneAlgorithmSpec& source) {
         target.SetScriptOutputParameterDefinitions(source.GetScriptOutputParameterDefinitions());
       }},
      {"limits",
       [](qxTolvaneAlgorithmSpec& target, const qxTolvaneAlgorithmSpec& source) {
         target.SetLimits(source.GetLimits());
       }},
  };
  // These names cover a found name, a long one, one added only through the list and one from the
  // output list. Each is looked up in both lists of both specifications.
  const char* const names[] = {"limitPrice", "a name past the short-text buffer", "unnamed", "fills"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qxTolvaneAlgorithmSpec spec;
    Fill(spec);
    // Both definition lists get the same three extra entries, so the output list also holds a name
    // found by lookup alongside ones that are not.
    for (qxTolvaneAlgorithmSpec::DefinitionList* list :
         {&spec.GetScriptParameterDefinitions(), &spec.GetScriptOutputParameterDefinitions()}) {
      // Put in through the list, so not found by name; "limitPrice" repeats a name.
      list->push_back(new qxTolvaneParameterDefinition("a name past the short-text buffer",
                                                       Type(QX_TOLVANE_PARAMETER_TYPE_STRING), true));
      list->push_back(new qxTolvaneParameterDefinition("unnamed", Type(QX_TOLVANE_PARAMETER_TYPE_BOOL), true));
      list->push_back(new qxTolvaneParameterDefinition("limitPrice", Type(QX_TOLVANE_PARAMETER_TYPE_BOOL), true));
    }
    spec.AddLimit(
        qxTolvaneLimit("a product ID past the short-text buffer", 1, 2, 3, 4, 5, "", qxTolvaneLimit::AccountID(6)));
    // Two independent copies let expected be set from an equal but distinct source. expectedLog
    // records whatever that set writes, and the self-set must write the same entries.
    const std::unique_ptr<qxTolvaneAlgorithmSpec> source(spec.CopyInstance());
    const std::unique_ptr<qxTolvaneAlgorithmSpec> expected(spec.CopyInstance());
    c.set(*expected, *source);
    const std::vector<qxCapturedLogEntry> expectedLog = Logged();

    // The self-set must leave the text, the sizes and every lookup result equal to those of the
    // set made from a separate equal copy.
    c.set(spec, spec);
    EXPECT_EQ(Logged(), expectedLog);
    EXPECT_EQ(Written(spec), Written(*expected));
    EXPECT_EQ(spec.GetScriptParameterDefinitions().size(), expected->GetScriptParameterDefinitions().size());
    EXPECT_EQ(spec.GetLimits().size(), expected->GetLimits().size());
    for (const char* name : names) {
      SCOPED_TRACE(name);
      EXPECT_EQ(spec.GetScriptParameterDefinition(name) == nullptr,
                expected->GetScriptParameterDefinition(name) == nullptr);
      EXPECT_EQ(spec.GetScriptOutputParameterDefinition(name) == nullptr,
                expected->GetScriptOutputParameterDefinition(name) == nullptr);
    }
  }
}

TEST(qxTolvaneAlgorithmSpecTest, ListsWithMissingObjects) {
  qxTolvaneAlgorithmSpec spec;
  qxTolvaneLimit limit("L", 1, 2, 3, 4, 5, "", qxTolvaneLimit::AccountID(6));
  // The setters drop null entries: {nullptr, &limit} leaves 1 limit and {&definition, nullptr}
  // leaves 1 definition.
  spec.SetLimits({nullptr, &limit});
  EXPECT_EQ(spec.GetLimits().size(), 1u);
  qxTolvaneParameterDefinition definition("d", Type(QX_TOLVANE_PARAMETER_TYPE_BOOL), true);
  spec.SetScriptParameterDefinitions({&definition, nullptr});
  // A null pushed straight into the output list is dropped by CopyInstance and not written, so the
  // output element stays empty.
  spec.GetScriptOutputParameterDefinitions().push_back(nullptr);
  EXPECT_EQ(spec.GetScriptParameterDefinitions().size(), 1u);
  const std::unique_ptr<qxTolvaneAlgorithmSpec> copy(spec.CopyInstance());
  EXPECT_TRUE(copy->GetScriptOutputParameterDefinitions().empty());
  const std::string xml = Written(spec);
  EXPECT_NE(xml.find("<OutputParameters/>"), std::string::npos);
}

TEST(qxTolvaneAlgorithmSpecTest, RegisteredUnderALGO) {
  // CategoryCode turns the four-letter code into the numeric ID that CreateInstance looks up, and
  // the created object must report that same ID.
  const std::unique_ptr<qxXMLDataObject> object(
      qxXMLDataObject::CreateInstance(qxXMLDataObject::CategoryCode("ALGO")));
  ASSERT_NE(dynamic_cast<qxTolvaneAlgorithmSpec*>(object.get()), nullptr);
  EXPECT_EQ(object->GetDataCategoryTypeID().GetValue(), 0x414C474Fu);
}
