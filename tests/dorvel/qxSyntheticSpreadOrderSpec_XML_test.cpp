// The spread specification (golden document, read-back, leg numbering,
// checks, copies, log text) and the price server instance list.
#include "qxSyntheticSpreadOrderSpec_XML.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "qxCapturedLog.h"
#include "qxExchangeDefinitionList.h"
#include "qxMICDefinitionList.h"
#include "qxSyntheticPriceServerInstanceList.h"
#include "qxTradingHoursSchemeList.h"

namespace {

using Spec = qxSyntheticSpreadOrderSpec_XML;
using Leg = qxSyntheticSpreadOrderSpecLeg_XML;

// The payup method that the validity test puts on a hedged leg to set off the payup-ticks check.
const qxEnumValue CONDITIONAL = QX_SYNTHETIC_SPREAD_PAYUP_METHOD_SYNTHETIC_SPREAD_PAYUP_METHOD_CONDITIONAL;

// Callers push the returned leg straight into a spec's leg list and never delete it themselves.
Leg* NewLeg(bool working, uint32_t tailSize) {
  Leg* leg = new Leg();
  leg->SetWorkingLeg(working);
  leg->SetTailSize(tailSize);
  return leg;
}

// The children a default hedged leg with the given tail size writes.
std::string LegChildren(bool working, uint32_t tailSize) {
  // Every field except the working flag and the tail size is at the value the writer emits for a
  // leg built by NewLeg with no other setter. Any such leg given extra settings will no longer
  // match the golden text.
  return std::string("<WorkingLeg>") + (working ? "TRUE" : "FALSE") + "</WorkingLeg><TailSize>" +
         std::to_string(tailSize) +
         "</TailSize><OrderType>UNDEFINED</OrderType><PessimisticVWAP>FALSE</PessimisticVWAP>"
         "<Finesse>FALSE</Finesse><IsOpenAuctionModeLeg>FALSE</IsOpenAuctionModeLeg>"
         "<InheritTimeRestrictionFromSpreadOrder>FALSE</InheritTimeRestrictionFromSpreadOrder>"
         "<AccountIDOverride>NULL</AccountIDOverride><ScratchPayupTicks>NULL</ScratchPayupTicks>"
         "<PayupMethod>SYNTHETIC_SPREAD_PAYUP_METHOD_IMMEDIATE</PayupMethod>"
         "<ConditionalPayup>FALSE</ConditionalPayup><CascadeConditionalPayup>FALSE</CascadeConditionalPayup>";
}

// The two tail sizes, 5 and 6, tell the legs apart after reading, copying and logging. With two
// legs, the spec passes the leg-count check in IsValid.
Spec TwoLegSpec() {
  Spec spec;
  spec.SetSpecName("Calendar Q1/Q2");
  spec.GetLegs().push_back(NewLeg(true, 5));
  spec.GetLegs().push_back(NewLeg(false, 6));
  spec.SetScratchIfLegged(true);
  spec.SetExchangeDestinationOverride("EUREX");
  return spec;
}

// Collects tail sizes in list order, so that one comparison checks both the count and the order of
// the legs.
std::vector<uint32_t> TailSizes(const Spec& spec) {
  std::vector<uint32_t> sizes;
  for (const Leg* leg : spec.GetLegs()) sizes.push_back(leg->GetTailSize().GetValue());
  return sizes;
}

// Legs are written as Leg-0, Leg-1 inside Legs, and the override goes in ExchDest. The second
// argument of the converters is a text that failures put in front of their log message.
TEST(SyntheticSpreadSpec, GoldenDocumentAndReadBack) {
  Spec spec = TwoLegSpec();
  std::string xml;
  ASSERT_TRUE(spec.ConvertToXML(xml, "").IsOK());
  EXPECT_EQ(xml, "<SyntheticSpreadSpec><SpecName>Calendar Q1/Q2</SpecName><Legs><Leg-0>" + LegChildren(true, 5) +
                     "</Leg-0><Leg-1>" + LegChildren(false, 6) +
                     "</Leg-1></Legs><ScratchIfLegged>TRUE</ScratchIfLegged><ExchDest>EUREX</ExchDest>"
                     "</SyntheticSpreadSpec>");

  Spec back;
  ASSERT_TRUE(back.ConvertFromXML(xml, "").IsOK());
  EXPECT_EQ(back.GetSpecName(), "Calendar Q1/Q2");
  EXPECT_TRUE(back.GetScratchIfLegged());
  EXPECT_EQ(back.GetExchangeDestinationOverride(), "EUREX");
  ASSERT_EQ(back.GetLegs().size(), 2u);
  // Streaming i names the failing leg index in the test output.
  for (size_t i = 0; i < 2; ++i) EXPECT_TRUE(back.GetLegs()[i]->IsEqual(*spec.GetLegs()[i])) << i;
}

// A default spec writes empty name and destination elements, a self-closing Legs and
// ScratchIfLegged FALSE.
TEST(SyntheticSpreadSpec, EmptySpecWritesEmptyOverride) {
  Spec spec;
  std::string xml;
  ASSERT_TRUE(spec.ConvertToXML(xml, "").IsOK());
  EXPECT_EQ(
      xml,
      "<SyntheticSpreadSpec><SpecName></SpecName><Legs/><ScratchIfLegged>FALSE</ScratchIfLegged><ExchDest></ExchDest>"
      "</SyntheticSpreadSpec>");
}

TEST(SyntheticSpreadSpec, LegsAreNumberedFromZeroWithoutGaps) {
  struct Case {
    const char* legs;
    std::vector<uint32_t> tailSizes;
  };
  // Legs are looked up by name from Leg-0 upward, stopping at the first missing number. Element
  // order does not matter, so case 1 gives {1, 2}. Case 2 has no Leg-0 and reads nothing. In case
  // 3 the gap before Leg-3 stops reading at two legs. "leg-0" and "Leg-00" do not match, and the
  // unrelated sibling in the last case is ignored.
  const Case cases[] = {
      {"<Leg-1><TailSize>2</TailSize></Leg-1><Leg-0><TailSize>1</TailSize></Leg-0>", {1, 2}},
      {"<Leg-1><TailSize>2</TailSize></Leg-1>", {}},
      {"<Leg-0><TailSize>1</TailSize></Leg-0><Leg-1><TailSize>2</TailSize></Leg-1><Leg-3><TailSize>4</TailSize>"
       "</Leg-3>",
       {1, 2}},
      {"<leg-0><TailSize>1</TailSize></leg-0>", {}},
      {"<Leg-00><TailSize>1</TailSize></Leg-00>", {}},
      {"<Other/><Leg-0><TailSize>1</TailSize></Leg-0>", {1}},
  };
  // Each case reads into a fresh spec, because reading appends legs rather than replacing them.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.legs);
    Spec spec;
    ASSERT_TRUE(
        spec.ConvertFromXML(std::string("<SyntheticSpreadSpec><Legs>") + c.legs + "</Legs></SyntheticSpreadSpec>", "")
            .IsOK());
    EXPECT_EQ(TailSizes(spec), c.tailSizes);
  }
}

// The root's name is not checked, and children may come in any order. Each Legs element
// contributes its own Leg-0, so the two blocks give tail sizes 1 and then 2.
TEST(SyntheticSpreadSpec, ChildrenInAnyOrderAndReadingAppends) {
  const std::string xml =
      "<AnyRoot><ExchDest>CME</ExchDest><ScratchIfLegged>TRUE</ScratchIfLegged><SpecName>S</SpecName>"
      "<Legs><Leg-0><TailSize>1</TailSize></Leg-0></Legs><Legs><Leg-0><TailSize>2</TailSize></Leg-0></Legs>"
      "</AnyRoot>";
  Spec spec;
  ASSERT_TRUE(spec.ConvertFromXML(xml, "").IsOK());
  EXPECT_EQ(spec.GetSpecName(), "S");
  EXPECT_EQ(spec.GetExchangeDestinationOverride(), "CME");
  EXPECT_TRUE(spec.GetScratchIfLegged());
  EXPECT_EQ(TailSizes(spec), (std::vector<uint32_t>{1, 2}));
  // The same document again doubles the legs; fields without element stay.
  ASSERT_TRUE(spec.ConvertFromXML("<X><ScratchIfLegged>true</ScratchIfLegged><Legs><Leg-0/></Legs></X>", "").IsOK());
  // The two legs already held plus the empty Leg-0, which still adds a leg, make 3.
  EXPECT_EQ(spec.GetLegs().size(), 3u);
  EXPECT_EQ(spec.GetSpecName(), "S");
  // Only upper-case "TRUE" reads as true, so "true" clears ScratchIfLegged.
  EXPECT_FALSE(spec.GetScratchIfLegged());
}

TEST(SyntheticSpreadSpec, TextThatIsNotXMLFailsWithItsEntry) {
  Spec spec = TwoLegSpec();
  qxErrorEnum result;
  // An unterminated root cannot be parsed. TextsAt narrows the captured entries to the ERR texts,
  // and the last of those begins with the caller's prefix.
  const auto entries = Capture([&] { result = spec.ConvertFromXML("<SyntheticSpreadSpec>", "Spec 7: "); });
  EXPECT_EQ(result.GetValue(), static_cast<uint32_t>(QX_ERR_INVALID_PARAMETER));
  const auto errors = TextsAt(entries, "ERR");
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors.back(),
            "Spec 7: Failed to convert XML data to spread spec. Unable to create XML document from XML string");
  EXPECT_EQ(entries.back().file, "qxSyntheticSpreadOrderSpec_XML");
  // The failed read leaves the spec's existing two legs in place.
  EXPECT_EQ(spec.GetLegs().size(), 2u);
}

// A single leg fails the count check. With three legs, the second leg's conditional payup without
// payup ticks is the only error reported, so the third leg's FOK restriction never appears in the
// log.
TEST(SyntheticSpreadSpec, ValidityStopsAtTheFirstBadLeg) {
  Spec one;
  one.GetLegs().push_back(NewLeg(true, 1));
  qxErrorEnum result;
  auto entries = Capture([&] { result = one.IsValid("P: "); });
  EXPECT_EQ(result.GetValue(), static_cast<uint32_t>(QX_ERR_INVALID_PARAMETER));
  EXPECT_EQ(TextsAt(entries, "ERR"), std::vector<std::string>{"P: Spec must contain at least 2 legs"});

  Spec three;
  three.GetLegs().push_back(NewLeg(true, 1));
  Leg* bad = NewLeg(false, 1);
  bad->SetPayupMethod(qxSyntheticSpreadPayupMethodEnum(CONDITIONAL));
  three.GetLegs().push_back(bad);
  Leg* alsoBad = NewLeg(false, 1);
  alsoBad->SetExecutionRestriction(qxExecutionRestrictionEnum(QX_EXECUTION_RESTRICTION_FOK));
  three.GetLegs().push_back(alsoBad);
  entries = Capture([&] { result = three.IsValid("P: "); });
  EXPECT_EQ(result.GetValue(), static_cast<uint32_t>(QX_ERR_INVALID_PARAMETER));
  // Unset payup ticks appear in the message as 2147483647.
  EXPECT_EQ(TextsAt(entries, "ERR"),
            std::vector<std::string>{"P: Conditional/cascade payup is enabled, but payup ticks is not set. Payup "
                                     "ticks: 2147483647, Payup method: Conditional"});

  EXPECT_TRUE(TwoLegSpec().IsValid("").IsOK());
}

// Counts legs 0 and 2, whose working flag is set, giving 2. One auction-mode leg anywhere is
// enough for ContainsAuctionModeLegs.
TEST(SyntheticSpreadSpec, LegCountsAndAuctionLegs) {
  Spec spec;
  EXPECT_FALSE(spec.ContainsAuctionModeLegs());
  spec.GetLegs().push_back(NewLeg(true, 1));
  spec.GetLegs().push_back(NewLeg(false, 1));
  spec.GetLegs().push_back(NewLeg(true, 1));
  EXPECT_EQ(spec.GetWorkingLegCount(), 2u);
  EXPECT_FALSE(spec.ContainsAuctionModeLegs());
  spec.GetLegs()[1]->SetIsAuctionModeLeg(true);
  EXPECT_TRUE(spec.ContainsAuctionModeLegs());
}

// Assignment replaces the target's tail-99 leg with copies of the source's legs. Changing source
// leg 0 to 42 afterwards does not reach the target. CopyInstance, taken after that change, shows
// 42 and outlives the destroyed source.
TEST(SyntheticSpreadSpec, CopiesOwnTheirLegs) {
  auto source = std::make_unique<Spec>(TwoLegSpec());
  Spec target;
  target.GetLegs().push_back(NewLeg(true, 99));
  target = *source;
  EXPECT_EQ(TailSizes(target), (std::vector<uint32_t>{5, 6}));
  source->GetLegs()[0]->SetTailSize(42);
  EXPECT_EQ(TailSizes(target), (std::vector<uint32_t>{5, 6}));
  std::unique_ptr<Spec> copy(source->CopyInstance());
  source.reset();
  EXPECT_EQ(TailSizes(*copy), (std::vector<uint32_t>{42, 6}));
  const Leg* first = target.GetLegs()[0];
  // Self-assignment written through *& keeps the same leg object, so the legs are not freed and
  // rebuilt.
  target = *&target;
  EXPECT_EQ(target.GetLegs()[0], first);
}

// Each leg's own log string follows "Leg #: i" directly, with no separator. An empty spec's text
// ends right after the empty override.
TEST(SyntheticSpreadSpec, LogText) {
  Spec spec = TwoLegSpec();
  EXPECT_EQ(spec.GetAsLogString(), "Leg count: 2, Leg #: 0" + spec.GetLegs()[0]->GetAsLogString() + ", Leg #: 1" +
                                       spec.GetLegs()[1]->GetAsLogString() +
                                       ", Scratch if legged: TRUE, Exchange destination override: EUREX");
  EXPECT_EQ(Spec().GetAsLogString(), "Leg count: 0, Scratch if legged: FALSE, Exchange destination override: ");
}

TEST(SyntheticPriceServerInstanceList, GoldenDocumentAndReadBack) {
  qxSyntheticPriceServerInstanceList list;
  // Each name is written as its own Instance child, in list order.
  list.GetSyntheticPriceServerInstances() = {"SPS-A", "SPS-B"};
  std::string xml;
  ASSERT_TRUE(list.ConvertToXML(xml, "").IsOK());
  EXPECT_EQ(xml,
            "<SyntheticPriceServerInstanceList><SyntheticPriceServerInstances><Instance>SPS-A</Instance>"
            "<Instance>SPS-B</Instance></SyntheticPriceServerInstances></SyntheticPriceServerInstanceList>");
  qxSyntheticPriceServerInstanceList back;
  ASSERT_TRUE(back.ConvertFromXML(xml, "").IsOK());
  EXPECT_EQ(back.GetSyntheticPriceServerInstances(), list.GetSyntheticPriceServerInstances());
  EXPECT_TRUE(back.IsValid().IsOK());
}

// The old "OLD" entry stays, and the Instance inside Other is ignored. Under each
// SyntheticPriceServerInstances block, every child's text is trimmed. Empty or blank texts are
// skipped, while duplicates and children not named Instance (here "B") are kept. Both blocks are
// read in document order.
TEST(SyntheticPriceServerInstanceList, ReadingTrimsSkipsBlanksAndAppends) {
  qxSyntheticPriceServerInstanceList list;
  list.GetSyntheticPriceServerInstances() = {"OLD"};
  ASSERT_TRUE(list.ConvertFromXML("<R><Other><Instance>X</Instance></Other><SyntheticPriceServerInstances>"
                                  "<Instance>  A \t</Instance><Instance/><Instance>   </Instance><Name>B</Name>"
                                  "<Instance>A</Instance></SyntheticPriceServerInstances>"
                                  "<SyntheticPriceServerInstances><Instance>C</Instance>"
                                  "</SyntheticPriceServerInstances></R>",
                                  "")
                  .IsOK());
  EXPECT_EQ(list.GetSyntheticPriceServerInstances(), (std::vector<std::string>{"OLD", "A", "B", "A", "C"}));
  // An Instance outside any SyntheticPriceServerInstances block adds nothing, so the size stays at
  // 5.
  ASSERT_TRUE(list.ConvertFromXML("<R><Instance>Z</Instance></R>", "").IsOK());
  EXPECT_EQ(list.GetSyntheticPriceServerInstances().size(), 5u);

  qxErrorEnum result;
  const auto entries = Capture([&] { result = list.ConvertFromXML("not xml", "L: "); });
  EXPECT_EQ(result.GetValue(), static_cast<uint32_t>(QX_ERR_INVALID_PARAMETER));
  EXPECT_EQ(TextsAt(entries, "ERR").back(),
            "L: Failed to convert XML data to synthetic price server instance list. Unable to create XML document "
            "from XML string");
}

// The registry creates every class of this family by its code.
TEST(DataObjectRegistry, CreatesTheseClassesByCode) {
  // The code string only labels the trace. The number is the category ID passed to CreateInstance,
  // and the predicate checks the dynamic type.
  struct Case {
    const char* code;
    uint32_t number;
    bool (*isRightClass)(const qxXMLDataObject*);
  };
  const Case cases[] = {
      {"SPRD", 0x53505244u, [](const qxXMLDataObject* o) { return dynamic_cast<const Spec*>(o) != nullptr; }},
      {"SPSI", 0x53505349u,
       [](const qxXMLDataObject* o) { return dynamic_cast<const qxSyntheticPriceServerInstanceList*>(o) != nullptr; }},
      {"TRSL", 0x5452534Cu,
       [](const qxXMLDataObject* o) { return dynamic_cast<const qxTradingHoursSchemeList*>(o) != nullptr; }},
      {"EXCH", 0x45584348u,
       [](const qxXMLDataObject* o) { return dynamic_cast<const qxExchangeDefinitionList*>(o) != nullptr; }},
      {"XMIC", 0x584D4943u,
       [](const qxXMLDataObject* o) { return dynamic_cast<const qxMICDefinitionList*>(o) != nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // The created object must have the expected class and report the same category ID, and its
    // CopyInstance must keep that class.
    std::unique_ptr<qxXMLDataObject> object(qxXMLDataObject::CreateInstance(c.number));
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(c.isRightClass(object.get()));
    EXPECT_EQ(object->GetDataCategoryTypeID().GetValue(), c.number);
    std::unique_ptr<qxXMLDataObject> copy(object->CopyInstance());
    EXPECT_TRUE(c.isRightClass(copy.get()));
  }
}

}  // namespace
