// The spread leg: its XML children (golden text and read-back), the legacy
// payup flags, the parse rules of single children, the consistency checks
// with their log texts and the log line.
#include "qxSyntheticSpreadOrderSpecLeg_XML.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "qxCapturedLog.h"
#include "qxXMLDocument.h"
#include "qxXMLElement.h"

namespace {

using Leg = qxSyntheticSpreadOrderSpecLeg_XML;
using Unsigned = Leg::UnsignedWrapper;
using Signed = Leg::SignedWrapper;
using PayupMethod = qxSyntheticSpreadPayupMethodEnum;

// The three payup methods that the cases below set and expect.
const qxEnumValue IMMEDIATE = QX_SYNTHETIC_SPREAD_PAYUP_METHOD_SYNTHETIC_SPREAD_PAYUP_METHOD_IMMEDIATE;
const qxEnumValue CONDITIONAL = QX_SYNTHETIC_SPREAD_PAYUP_METHOD_SYNTHETIC_SPREAD_PAYUP_METHOD_CONDITIONAL;
const qxEnumValue CASCADE = QX_SYNTHETIC_SPREAD_PAYUP_METHOD_SYNTHETIC_SPREAD_PAYUP_METHOD_CASCADE;

// The leg's children under a root named Leg.
std::string Write(Leg& leg) {
  qxXMLDocument document;
  EXPECT_TRUE(document.CreateDocument("Leg").IsOK());
  qxXMLElement root = document.GetRootElement();
  // The leg writes its children into the given root, so a test sees only what the leg itself adds.
  EXPECT_TRUE(leg.ConvertToXML(root, "").IsOK());
  std::string xml;
  EXPECT_TRUE(document.SaveToString(xml).IsOK());
  return xml;
}

// Reads into an existing leg, so a test can see which fields a read leaves alone. ASSERT in a void
// function only ends this helper early.
void ReadInto(Leg& leg, const std::string& xml) {
  qxXMLDocument document;
  ASSERT_TRUE(document.LoadFromString(xml).IsOK()) << xml;
  qxXMLElement root = document.GetRootElement();
  EXPECT_TRUE(leg.ConvertFromXML(root, "").IsOK());
}

Leg Read(const std::string& xml) {
  Leg leg;
  ReadInto(leg, xml);
  return leg;
}

// A leg with every field set to something other than its default.
Leg FullLeg() {
  Leg leg;
  leg.SetWorkingLeg(true);
  leg.SetOrderType(qxOrderTypeEnum(QX_ORDER_TYPE_LIMIT));
  leg.SetLeaningLegRiskRatio(3);
  leg.SetTailSize(10);
  leg.SetPayupTicks(2);
  // CASCADE together with Finesse on makes the writer add CascadeFinessePayup.
  leg.SetPayupMethod(PayupMethod(CASCADE));
  leg.SetConditionalTriggerVolume(50);
  leg.SetConditionalTriggerRatio(qxDecimal("1.5", '.'));
  leg.SetPessimisticVWAP(true);
  leg.SetFinesse(true);
  leg.SetFinesseTriggerVolume(60);
  leg.SetFinesseTriggerRatio(qxDecimal("0.25", '.'));
  leg.SetIsAuctionModeLeg(true);
  leg.SetHedgeAggressionMethod(
      qxSpreadMachineHedgeAggressionMethodEnum(QX_SPREAD_MACHINE_HEDGE_AGGRESSION_METHOD_HEDGE_MORE_AGGRESSIVE));
  // A negative scratch value checks that the signed field is written and read with its sign.
  leg.SetScratchPayupTicks(-2);
  leg.SetSensitivityRangeTicks_1(10);
  leg.SetSensitivityTicks_1(1);
  leg.SetSensitivityRangeTicks_2(20);
  leg.SetSensitivityTicks_2(2);
  leg.SetSensitivityRangeTicks_3(30);
  leg.SetSensitivityTicks_3(3);
  leg.SetSensitivityRangeTicks_4(40);
  leg.SetSensitivityTicks_4(4);
  leg.SetSensitivityRangeTicks_5(50);
  leg.SetSensitivityTicks_5(5);
  leg.SetInheritsTimeRestrictionFromSpreadOrder(true);
  leg.SetAccountIDOverride(77);
  leg.SetExecutionRestriction(qxExecutionRestrictionEnum(QX_EXECUTION_RESTRICTION_IOC));
  return leg;
}

TEST(SyntheticSpreadLeg, DefaultLegGoldenAndReadBack) {
  Leg leg;
  const std::string xml = Write(leg);
  // Unset optional numbers such as TailSize, RiskRatio and PayupTicks are left out, while
  // AccountIDOverride and ScratchPayupTicks write NULL. The auction flag is written as
  // IsOpenAuctionModeLeg, and two legacy flags follow PayupMethod.
  EXPECT_EQ(xml,
            "<Leg><WorkingLeg>FALSE</WorkingLeg><OrderType>UNDEFINED</OrderType>"
            "<PessimisticVWAP>FALSE</PessimisticVWAP><Finesse>FALSE</Finesse>"
            "<IsOpenAuctionModeLeg>FALSE</IsOpenAuctionModeLeg>"
            "<InheritTimeRestrictionFromSpreadOrder>FALSE</InheritTimeRestrictionFromSpreadOrder>"
            "<AccountIDOverride>NULL</AccountIDOverride><ScratchPayupTicks>NULL</ScratchPayupTicks>"
            "<PayupMethod>SYNTHETIC_SPREAD_PAYUP_METHOD_IMMEDIATE</PayupMethod>"
            "<ConditionalPayup>FALSE</ConditionalPayup><CascadeConditionalPayup>FALSE</CascadeConditionalPayup>"
            "</Leg>");
  EXPECT_TRUE(Read(xml).IsEqual(leg));
}

TEST(SyntheticSpreadLeg, FullLegGoldenAndReadBack) {
  Leg leg = FullLeg();
  const std::string xml = Write(leg);
  // The writer's order differs from the setter order. FinessePayupTicks repeats PayupTicks (2),
  // and in each pair the sensitivity ticks come before their range.
  EXPECT_EQ(xml,
            "<Leg><WorkingLeg>TRUE</WorkingLeg><TailSize>10</TailSize><OrderType>QX_ORDER_TYPE_LIMIT</OrderType>"
            "<RiskRatio>3</RiskRatio><PessimisticVWAP>TRUE</PessimisticVWAP><PayupTicks>2</PayupTicks>"
            "<ConditionalTriggerVolume>50</ConditionalTriggerVolume>"
            "<ConditionalTriggerRatio>1.5</ConditionalTriggerRatio><Finesse>TRUE</Finesse>"
            "<FinesseTriggerVolume>60</FinesseTriggerVolume><FinesseTriggerRatio>0.25</FinesseTriggerRatio>"
            "<IsOpenAuctionModeLeg>TRUE</IsOpenAuctionModeLeg>"
            "<InheritTimeRestrictionFromSpreadOrder>TRUE</InheritTimeRestrictionFromSpreadOrder>"
            "<AccountIDOverride>77</AccountIDOverride><HedgeAggressionMethod>HEDGE_MORE_AGGRESSIVE"
            "</HedgeAggressionMethod><ScratchPayupTicks>-2</ScratchPayupTicks>"
            "<PayupMethod>SYNTHETIC_SPREAD_PAYUP_METHOD_CASCADE</PayupMethod>"
            "<ConditionalPayup>TRUE</ConditionalPayup><CascadeConditionalPayup>TRUE</CascadeConditionalPayup>"
            "<CascadeFinessePayup>TRUE</CascadeFinessePayup><FinessePayupTicks>2</FinessePayupTicks>"
            "<SensitivityTicks1>1</SensitivityTicks1><SensitivityRangeTicks1>10</SensitivityRangeTicks1>"
            "<SensitivityTicks2>2</SensitivityTicks2><SensitivityRangeTicks2>20</SensitivityRangeTicks2>"
            "<SensitivityTicks3>3</SensitivityTicks3><SensitivityRangeTicks3>30</SensitivityRangeTicks3>"
            "<SensitivityTicks4>4</SensitivityTicks4><SensitivityRangeTicks4>40</SensitivityRangeTicks4>"
            "<SensitivityTicks5>5</SensitivityTicks5><SensitivityRangeTicks5>50</SensitivityRangeTicks5>"
            "<ExecutionRestriction>QX_EXECUTION_RESTRICTION_IOC</ExecutionRestriction></Leg>");
  // The negative scratch payup ticks comes back too.
  const Leg back = Read(xml);
  EXPECT_TRUE(back.IsEqual(leg));
  EXPECT_EQ(back.GetScratchPayupTicks().GetValue(), -2);
}

TEST(SyntheticSpreadLeg, PayupMethodWritesItsLegacyFlags) {
  struct Case {
    qxEnumValue method;
    bool finesse;
    const char* flags;
  };
  // ConditionalPayup is TRUE for CONDITIONAL and CASCADE, and CascadeConditionalPayup only for
  // CASCADE. CascadeFinessePayup is written only when Finesse is on with a method other than
  // IMMEDIATE, and it is TRUE only for CASCADE.
  const Case cases[] = {
      {IMMEDIATE, false,
       "<ConditionalPayup>FALSE</ConditionalPayup><CascadeConditionalPayup>FALSE</CascadeConditionalPayup></Leg>"},
      {CONDITIONAL, false,
       "<ConditionalPayup>TRUE</ConditionalPayup><CascadeConditionalPayup>FALSE</CascadeConditionalPayup></Leg>"},
      {CONDITIONAL, true,
       "<ConditionalPayup>TRUE</ConditionalPayup><CascadeConditionalPayup>FALSE</CascadeConditionalPayup>"
       "<CascadeFinessePayup>FALSE</CascadeFinessePayup></Leg>"},
      {CASCADE, false,
       "<ConditionalPayup>TRUE</ConditionalPayup><CascadeConditionalPayup>TRUE</CascadeConditionalPayup></Leg>"},
      {CASCADE, true,
       "<ConditionalPayup>TRUE</ConditionalPayup><CascadeConditionalPayup>TRUE</CascadeConditionalPayup>"
       "<CascadeFinessePayup>TRUE</CascadeFinessePayup></Leg>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    Leg leg;
    leg.SetPayupMethod(PayupMethod(c.method));
    leg.SetFinesse(c.finesse);
    const std::string xml = Write(leg);
    const std::string flags = c.flags;
    ASSERT_GE(xml.size(), flags.size());
    // Only the end of the document is compared, because the flags are its last children.
    EXPECT_EQ(xml.substr(xml.size() - flags.size()), flags);
    EXPECT_TRUE(Read(xml).IsEqual(leg));
  }
}

TEST(SyntheticSpreadLeg, SetPayupMethodStoresImmediateForUndefinedAndNoChange) {
  Leg leg;
  leg.SetPayupMethod(PayupMethod(CASCADE));
  // A default, UNDEFINED method is stored as IMMEDIATE, and so is a NO_CHANGE value below.
  leg.SetPayupMethod(PayupMethod());
  EXPECT_EQ(leg.GetPayupMethod(), IMMEDIATE);
  leg.SetPayupMethod(PayupMethod(CASCADE));
  PayupMethod noChange;
  noChange.SetNoChange();
  leg.SetPayupMethod(noChange);
  EXPECT_EQ(leg.GetPayupMethod(), IMMEDIATE);
}

TEST(SyntheticSpreadLeg, PayupMethodSettledFromTokenOrLegacyFlags) {
  struct Case {
    const char* children;
    uint32_t method;
    int32_t payupTicks;
  };
  // This is the unset value, which the validity text further down prints as 2147483647.
  const int32_t unset = Signed::NULL_VALUE;
  // Without a method token, the flags decide: CascadeConditionalPayup gives CASCADE,
  // CascadeFinessePayup gives CASCADE only with Finesse TRUE, ConditionalPayup gives CONDITIONAL,
  // and nothing gives IMMEDIATE. A recognised token overrides the flags, and a read NO_CHANGE
  // stays NO_CHANGE. FinessePayupTicks fills payup ticks only when there is no token and no
  // PayupTicks. Here 2147483648 comes back as INT32_MIN and 4294967295 as unset.
  const Case cases[] = {
      {"", IMMEDIATE, unset},
      {"<CascadeConditionalPayup>TRUE</CascadeConditionalPayup>", CASCADE, unset},
      {"<Finesse>TRUE</Finesse><CascadeFinessePayup>TRUE</CascadeFinessePayup>", CASCADE, unset},
      {"<CascadeFinessePayup>TRUE</CascadeFinessePayup>", IMMEDIATE, unset},
      {"<Finesse>FALSE</Finesse><CascadeFinessePayup>TRUE</CascadeFinessePayup>", IMMEDIATE, unset},
      {"<ConditionalPayup>TRUE</ConditionalPayup>", CONDITIONAL, unset},
      {"<PayupMethod>SYNTHETIC_SPREAD_PAYUP_METHOD_CONDITIONAL</PayupMethod>"
       "<CascadeConditionalPayup>TRUE</CascadeConditionalPayup>",
       CONDITIONAL, unset},
      {"<PayupMethod>NO_CHANGE</PayupMethod><ConditionalPayup>TRUE</ConditionalPayup>", NO_CHANGE_VALUE, unset},
      // A token of another class leaves the method UNDEFINED: the flags decide.
      {"<PayupMethod>QX_ORDER_TYPE_LIMIT</PayupMethod><ConditionalPayup>TRUE</ConditionalPayup>", CONDITIONAL, unset},
      {"<ConditionalPayup>TRUE</ConditionalPayup><FinessePayupTicks>3</FinessePayupTicks>", CONDITIONAL, 3},
      {"<FinessePayupTicks>3</FinessePayupTicks><PayupTicks>5</PayupTicks>", IMMEDIATE, 5},
      {"<FinessePayupTicks>2147483648</FinessePayupTicks>", IMMEDIATE, INT32_MIN},
      {"<FinessePayupTicks>4294967295</FinessePayupTicks>", IMMEDIATE, unset},
      // With a method the legacy ticks are not looked at.
      {"<PayupMethod>SYNTHETIC_SPREAD_PAYUP_METHOD_IMMEDIATE</PayupMethod><FinessePayupTicks>3</FinessePayupTicks>",
       IMMEDIATE, unset},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.children);
    const Leg leg = Read(std::string("<Leg>") + c.children + "</Leg>");
    EXPECT_EQ(leg.GetPayupMethod().GetValue(), c.method);
    EXPECT_EQ(leg.GetPayupTicks().GetValue(), c.payupTicks);
  }
}

TEST(SyntheticSpreadLeg, SingleChildParseRules) {
  struct Case {
    const char* children;
    std::function<std::string(const Leg&)> field;
    const char* expected;
  };
  // Each lambda renders one field as text, so all cases can share a single comparison.
  auto tailSize = [](const Leg& leg) { return leg.GetTailSize().GetAsLogString(); };
  auto payupTicks = [](const Leg& leg) { return leg.GetPayupTicks().GetAsLogString(); };
  auto scratch = [](const Leg& leg) { return leg.GetScratchPayupTicks().GetAsLogString(); };
  auto working = [](const Leg& leg) { return qxStringHelper::GetAsString(leg.GetWorkingLeg()); };
  auto auction = [](const Leg& leg) { return qxStringHelper::GetAsString(leg.GetIsAuctionModeLeg()); };
  auto orderType = [](const Leg& leg) { return leg.GetOrderType().GetAsString(); };
  auto ratio = [](const Leg& leg) { return leg.GetConditionalTriggerRatio().GetAsLogString('.'); };
  auto restriction = [](const Leg& leg) { return leg.GetExecutionRestriction().GetAsString(); };
  auto account = [](const Leg& leg) { return leg.GetAccountIDOverride().GetAsLogString(); };
  // NULL, -1, abc or an empty tail size leave 7, but 4294967296 gives 0. Only TRUE sets a flag,
  // and an empty element leaves it as it was. With both auction names present, the later one
  // decides here.
  const Case cases[] = {
      // The reading starts from a leg whose tail size is 7, whose working leg
      // and auction flags are set and whose order type is LIMIT.
      {"<TailSize>NULL</TailSize>", tailSize, "7"},
      {"<TailSize>-1</TailSize>", tailSize, "7"},
      {"<TailSize>abc</TailSize>", tailSize, "7"},
      {"<TailSize></TailSize>", tailSize, "7"},
      {"<TailSize>4294967296</TailSize>", tailSize, "0"},
      {"<TailSize>12</TailSize>", tailSize, "12"},
      {"<PayupTicks>-2</PayupTicks>", payupTicks, "-2"},
      {"<ScratchPayupTicks>-2</ScratchPayupTicks>", scratch, "-2"},
      {"<ScratchPayupTicks>NULL</ScratchPayupTicks>", scratch, "NULL"},
      {"<WorkingLeg>true</WorkingLeg>", working, "FALSE"},
      {"<WorkingLeg/>", working, "TRUE"},
      {"<IsAuctionModeLeg>FALSE</IsAuctionModeLeg>", auction, "FALSE"},
      {"<IsOpenAuctionModeLeg>FALSE</IsOpenAuctionModeLeg><IsAuctionModeLeg>TRUE</IsAuctionModeLeg>", auction, "TRUE"},
      {"<OrderType>BOGUS</OrderType>", orderType, "QX_ORDER_TYPE_LIMIT"},
      {"<OrderType>QX_EXECUTION_RESTRICTION_IOC</OrderType>", orderType, "UNDEFINED"},
      {"<ConditionalTriggerRatio>abc</ConditionalTriggerRatio>", ratio, "NULL"},
      {"<ConditionalTriggerRatio>2.50</ConditionalTriggerRatio>", ratio, "2.50"},
      {"<ExecutionRestriction>QX_EXECUTION_RESTRICTION_FOK</ExecutionRestriction>", restriction,
       "QX_EXECUTION_RESTRICTION_FOK"},
      {"<AccountIDOverride>5</AccountIDOverride><AccountIDOverride>6</AccountIDOverride>", account, "6"},
      {"<AccountIDOverride><!-- x -->5</AccountIDOverride>", account, "NULL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.children);
    Leg leg;
    leg.SetTailSize(7);
    leg.SetWorkingLeg(true);
    leg.SetIsAuctionModeLeg(true);
    leg.SetOrderType(qxOrderTypeEnum(QX_ORDER_TYPE_LIMIT));
    ReadInto(leg, std::string("<Leg>") + c.children + "</Leg>");
    EXPECT_EQ(c.field(leg), c.expected);
  }
}

TEST(SyntheticSpreadLeg, ReadingIsNameDispatchedInAnyOrder) {
  Leg leg = FullLeg();
  const std::string xml = Write(leg);
  // Children in reverse order, with unknown elements between them.
  qxXMLDocument document;
  ASSERT_TRUE(document.LoadFromString(xml).IsOK());
  qxXMLElement root = document.GetRootElement();
  std::vector<std::pair<std::string, std::string>> children;
  // GetNextChildElement walks the root's children in turn and returns an invalid element once they
  // run out.
  for (qxXMLElement child = root.GetNextChildElement(); child.IsValid(); child = root.GetNextChildElement()) {
    children.emplace_back(child.GetName(), child.GetTextValue());
  }
  std::string reversed = "<Leg>";
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    // Each child is preceded by an Unknown element, and the children run last to first. An equal
    // read-back shows the reader matches children by name and skips unknown ones.
    reversed += "<Unknown>1</Unknown><" + it->first + ">" + it->second + "</" + it->first + ">";
  }
  reversed += "</Leg>";
  EXPECT_TRUE(Read(reversed).IsEqual(leg));
}

TEST(SyntheticSpreadLeg, NoChangeValuesAreWrittenAsNoChange) {
  Leg leg;
  Signed payup;
  payup.SetNoChange();
  leg.SetPayupTicks(payup);
  leg.SetConditionalTriggerRatio(qxDecimal(qxNoChangeInit));
  // A NO_CHANGE value is written as the NO_CHANGE token. FinessePayupTicks is written whenever
  // PayupTicks is, and it carries the same value.
  const std::string xml = Write(leg);
  EXPECT_NE(xml.find("<PayupTicks>NO_CHANGE</PayupTicks>"), std::string::npos);
  EXPECT_NE(xml.find("<FinessePayupTicks>NO_CHANGE</FinessePayupTicks>"), std::string::npos);
  EXPECT_NE(xml.find("<ConditionalTriggerRatio>NO_CHANGE</ConditionalTriggerRatio>"), std::string::npos);
}

TEST(SyntheticSpreadLeg, ValidityChecksAndTheirTexts) {
  struct Case {
    const char* name;
    std::function<void(Leg&)> setup;
    bool valid;
    std::vector<std::string> messages;
  };
  auto conditional = [](Leg& leg) { leg.SetPayupMethod(PayupMethod(CONDITIONAL)); };
  // IsValid returns a bool here and logs one ERR line for each problem, with the caller's prefix.
  const Case cases[] = {
      {"default", [](Leg&) {}, true, {}},
      {"finesse without trigger volume, bad ranges too",
       [](Leg& leg) {
         // Range 3 is set without ticks, yet only the finesse message is expected, so the range
         // checks do not run after this failure.
         leg.SetFinesse(true);
         leg.SetFinesseTriggerVolume(0);
         leg.SetSensitivityRangeTicks_3(5);
       },
       false,
       {"Finesse is enabled, but trigger volume is not set. Trigger volume: 0"}},
      {"finesse with NULL trigger volume",
       [](Leg& leg) { leg.SetFinesse(true); },
       false,
       {"Finesse is enabled, but trigger volume is not set. Trigger volume: NULL"}},
      {"conditional without payup ticks",
       conditional,
       false,
       {"Conditional/cascade payup is enabled, but payup ticks is not set. Payup ticks: 2147483647, Payup method: "
        "Conditional"}},
      {"conditional without trigger volume",
       [&](Leg& leg) {
         // Payup ticks are checked first, then trigger volume, and both messages name the payup
         // method.
         conditional(leg);
         leg.SetPayupTicks(2);
       },
       false,
       {"Conditional/cascade payup is enabled, but trigger volume is not set. Trigger volume: NULL, Payup method: "
        "Conditional"}},
      {"conditional complete",
       [&](Leg& leg) {
         conditional(leg);
         leg.SetPayupTicks(2);
         leg.SetConditionalTriggerVolume(5);
       },
       true,
       {}},
      {"finesse volume below conditional volume",
       [](Leg& leg) {
         // With CASCADE, a finesse trigger volume below the conditional trigger volume is
         // rejected.
         leg.SetPayupMethod(PayupMethod(CASCADE));
         leg.SetPayupTicks(2);
         leg.SetConditionalTriggerVolume(50);
         leg.SetFinesse(true);
         leg.SetFinesseTriggerVolume(40);
       },
       false,
       {"Finesse trigger volume must be greater than or equal to conditional trigger volume. Finesse trigger "
        "volume: 40, Conditional trigger volume: 50, Payup method: Cascade"}},
      {"range 2 of zero width",
       [](Leg& leg) {
         leg.SetSensitivityRangeTicks_2(0);
         leg.SetSensitivityTicks_2(1);
       },
       false,
       {"Sensitivity range #2 is zero ticks wide"}},
      {"range 1 of zero width alone",
       [](Leg& leg) {
         // A zero-width first range is accepted when no other sensitivity value is set.
         leg.SetSensitivityRangeTicks_1(0);
         leg.SetSensitivityTicks_1(1);
       },
       true,
       {}},
      {"range 1 of zero width with another value set",
       [](Leg& leg) {
         leg.SetSensitivityRangeTicks_1(0);
         leg.SetSensitivityTicks_1(1);
         leg.SetSensitivityTicks_4(3);
       },
       false,
       {"Sensitivity range #1 is zero ticks wide (and other ranges are defined)"}},
      {"range 3 without ticks and range 4 of zero width",
       [](Leg& leg) {
         // Several range problems, and an unsupported restriction (the last case), are all
         // reported together, in range order.
         leg.SetSensitivityRangeTicks_3(5);
         leg.SetSensitivityRangeTicks_4(0);
         leg.SetSensitivityTicks_4(1);
       },
       false,
       {"Sensitivity range #3 is set but doesn't have valid sensitivity ticks setting",
        "Sensitivity range #4 is zero ticks wide"}},
      {"IOC",
       [](Leg& leg) { leg.SetExecutionRestriction(qxExecutionRestrictionEnum(QX_EXECUTION_RESTRICTION_IOC)); },
       true,
       {}},
      {"FOK",
       [](Leg& leg) { leg.SetExecutionRestriction(qxExecutionRestrictionEnum(QX_EXECUTION_RESTRICTION_FOK)); },
       false,
       {"Execution restriction is not supported: FOK"}},
      {"zero-width range and FOK",
       [](Leg& leg) {
         leg.SetSensitivityRangeTicks_5(0);
         leg.SetSensitivityTicks_5(1);
         leg.SetExecutionRestriction(qxExecutionRestrictionEnum(QX_EXECUTION_RESTRICTION_FOK));
       },
       false,
       {"Sensitivity range #5 is zero ticks wide", "Execution restriction is not supported: FOK"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Leg leg;
    c.setup(leg);
    // valid starts opposite to the expected result, so the check proves IsValid's result was
    // stored.
    bool valid = !c.valid;
    const std::vector<qxCapturedEntry> entries = Capture([&] { valid = leg.IsValid("Spread X: "); });
    EXPECT_EQ(valid, c.valid);
    std::vector<std::string> expected;
    for (const std::string& message : c.messages) expected.push_back("Spread X: " + message);
    EXPECT_EQ(TextsAt(entries, "ERR"), expected);
    // Every captured entry must come from the leg's own log file.
    for (const qxCapturedEntry& entry : entries) EXPECT_EQ(entry.file, "qxSyntheticSpreadOrderSpecLeg_XML");
  }
}

TEST(SyntheticSpreadLeg, LogLineOfHedgedAndWorkingLegs) {
  Leg hedged;
  // The line starts with ", ". Unset tail size, sensitivity values and trigger values are left
  // out, and unset payup ticks print as an empty value. The text must match the code's wording
  // exactly.
  EXPECT_EQ(hedged.GetAsLogString(),
            ", Working Leg: FALSE, Risk ratio: NULL, Order type: undefined, Payup ticks: , Payup method: "
            "SYNTHETIC_SPREAD_PAYUP_METHOD_IMMEDIATE, Pessimistic VWAP: FALSE, Finesse: FALSE, Is auction mode leg: "
            "FALSE, Hedge aggression method: undefined, Scratch payup ticks: NULL, Execution restriction: undefined, "
            "Inherits time restriction from spread order: FALSE, Account ID ovrride: NULL");

  const Leg working = FullLeg();
  // A full leg adds the tail size and the five sensitivity pairs before the risk ratio, and shows
  // order type and restriction by their display names.
  EXPECT_EQ(working.GetAsLogString(),
            ", Working Leg: TRUE, Tail size: 10, Sensitivity range 1: 10, Sensitivity ticks 1: 1, Sensitivity range "
            "2: 20, Sensitivity ticks 2: 2, Sensitivity range 3: 30, Sensitivity ticks 3: 3, Sensitivity range 4: "
            "40, Sensitivity ticks 4: 4, Sensitivity range 5: 50, Sensitivity ticks 5: 5, Risk ratio: 3, Order type: "
            "Limit, Payup ticks: 2, Payup method: SYNTHETIC_SPREAD_PAYUP_METHOD_CASCADE, Conditional trigger "
            "volume: 50, Conditional trigger ratio: 1.5, Pessimistic VWAP: TRUE, Finesse: TRUE, Finesse trigger "
            "volume: 60, Finesse trigger ratio: 0.25, Is auction mode leg: TRUE, Hedge aggression method: Default "
            "Rounding, Scratch payup ticks: -2, Execution restriction: IOC, Inherits time restriction from spread "
            "order: TRUE, Account ID ovrride: 77");
}

TEST(SyntheticSpreadLeg, CopyAndAssignmentCopyEveryField) {
  const Leg full = FullLeg();
  // The copy constructor, assignment and self-assignment must each keep every field.
  Leg copy(full);
  EXPECT_TRUE(copy.IsEqual(full));
  Leg assigned;
  EXPECT_FALSE(assigned.IsEqual(full));
  assigned = full;
  EXPECT_TRUE(assigned.IsEqual(full));
  assigned = *&assigned;
  EXPECT_TRUE(assigned.IsEqual(full));
}

TEST(SyntheticSpreadLeg, InvalidElementAddsNothing) {
  Leg leg = FullLeg();
  qxXMLElement invalid;
  // Writing into an invalid element returns OK and adds nothing, and the leg stays as it was.
  EXPECT_TRUE(leg.ConvertToXML(invalid, "").IsOK());
  EXPECT_TRUE(leg.IsEqual(FullLeg()));
  // Nothing to read: only the payup method is settled, as for any document
  // without one.
  EXPECT_TRUE(leg.ConvertFromXML(invalid, "").IsOK());
  // Reading from it resets only the payup method, from CASCADE to IMMEDIATE.
  Leg expected = FullLeg();
  expected.SetPayupMethod(PayupMethod(IMMEDIATE));
  EXPECT_TRUE(leg.IsEqual(expected));
}

}  // namespace
