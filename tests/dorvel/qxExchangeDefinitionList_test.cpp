// Exchange definitions: golden document and read-back, the reader's walk,
// list parsing, the queries, the MIC-to-mnemonic table and the exchange-name
// comparisons.
#include "qxExchangeDefinitionList.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "qxCapturedLog.h"
#include "qxXMLDocument.h"
#include "qxXMLElement.h"

namespace {

using Definition = qxExchangeDefinition;
using List = qxExchangeDefinitionList;
using Strings = std::vector<std::string>;

// Builds a definition whose description is the mnemonic plus " description", which the golden
// document and Equal rely on.
Definition Make(const std::string& mnemonic, const Strings& mics, bool exchange = false, bool priceSource = false,
                bool orderDestination = false) {
  Definition definition;
  definition.SetMnemonic(mnemonic);
  definition.SetDescription(mnemonic + " description");
  definition.SetMICs(mics);
  definition.SetIsExchange(exchange);
  definition.SetIsPriceSource(priceSource);
  definition.SetIsOrderDestination(orderDestination);
  return definition;
}

void Insert(List& list, const Definition& definition) {
  // The list's map holds pointers to definitions; each insert stores a fresh heap copy under the
  // definition's own mnemonic.
  list.GetExchangeDefinitions()[definition.GetMnemonic()] = new Definition(definition);
}

// Compares every field the XML carries, price streams included.
bool Equal(const Definition& a, const Definition& b) {
  return a.GetMnemonic() == b.GetMnemonic() && a.GetDescription() == b.GetDescription() &&
         a.IsExchange() == b.IsExchange() && a.IsPriceSource() == b.IsPriceSource() &&
         a.IsOrderDestination() == b.IsOrderDestination() && a.GetMICs() == b.GetMICs() &&
         a.GetPriceStreams() == b.GetPriceStreams();
}

// Keys come out in map order, so the expected vectors are sorted.
Strings Keys(const List& list) {
  Strings keys;
  for (const auto& entry : list.GetExchangeDefinitions()) keys.push_back(entry.first);
  return keys;
}

// A failed read is reported here and also shows up as wrong keys in the caller.
List Read(const std::string& xml) {
  List list;
  EXPECT_TRUE(list.ConvertFromXML(xml, "").IsOK());
  return list;
}

// The golden text fixes the layout: one element per definition, named "ExchangeDefinition-" plus
// its mnemonic, in mnemonic order. Flags are written as TRUE or FALSE, and MICs and price streams
// are joined by commas without spaces.
TEST(ExchangeDefinitionList, GoldenDocumentAndReadBack) {
  List list;
  Definition liffe = Make("LIFFE", {"XLIF", "XLON"}, true, false, true);
  liffe.SetPriceStreams({"L1", "L2"});
  Insert(list, liffe);
  Insert(list, Make("CME", {}, false, true, false));
  std::string xml;
  ASSERT_TRUE(list.ConvertToXML(xml, "").IsOK());
  EXPECT_EQ(xml,
            "<ExchangeDefinitionList><ExchangeDefinitions><ExchangeDefinition-CME><Mnemonic>CME</Mnemonic>"
            "<Description>CME description</Description><IsExchange>FALSE</IsExchange><IsPriceSource>TRUE"
            "</IsPriceSource><IsOrderDestination>FALSE</IsOrderDestination><MICs></MICs><PriceStreams></PriceStreams>"
            "</ExchangeDefinition-CME><ExchangeDefinition-LIFFE><Mnemonic>LIFFE</Mnemonic><Description>LIFFE "
            "description</Description><IsExchange>TRUE</IsExchange><IsPriceSource>FALSE</IsPriceSource>"
            "<IsOrderDestination>TRUE</IsOrderDestination><MICs>XLIF,XLON</MICs><PriceStreams>L1,L2</PriceStreams>"
            "</ExchangeDefinition-LIFFE></ExchangeDefinitions></ExchangeDefinitionList>");
  const List back = Read(xml);
  ASSERT_EQ(Keys(back), (Strings{"CME", "LIFFE"}));
  for (const auto& [key, definition] : list.GetExchangeDefinitions()) {
    EXPECT_TRUE(Equal(*back.GetExchangeDefinitions().at(key), *definition)) << key;
  }
}

TEST(ExchangeDefinitionList, EmptyList) {
  List list;
  std::string xml;
  ASSERT_TRUE(list.ConvertToXML(xml, "").IsOK());
  EXPECT_EQ(xml, "<ExchangeDefinitionList><ExchangeDefinitions/></ExchangeDefinitionList>");
  EXPECT_TRUE(Read(xml).GetExchangeDefinitions().empty());
  EXPECT_TRUE(list.IsValid().IsOK());
}

// An empty mnemonic names its element with the prefix alone; the reader takes
// it and goes on to the definitions after it.
TEST(ExchangeDefinitionList, EmptyKeyDoesNotEndTheReading) {
  List list;
  Insert(list, Make("", {"XAAA"}));
  Insert(list, Make("B", {"XBBB"}));
  std::string xml;
  ASSERT_TRUE(list.ConvertToXML(xml, "").IsOK());
  EXPECT_NE(xml.find("<ExchangeDefinition-><Mnemonic></Mnemonic>"), std::string::npos);
  const List back = Read(xml);
  EXPECT_EQ(Keys(back), (Strings{"", "B"}));
  // Both definitions are read back, but the list is invalid, as a default definition is in the
  // LogText test.
  EXPECT_EQ(back.IsValid().GetValue(), static_cast<uint32_t>(QX_ERR_INVALID_PARAMETER));
}

// Any child of ExchangeDefinitions whose name lacks the ExchangeDefinition- prefix ends that list
// and skips the definitions after it. A foreign element between two ExchangeDefinitions elements
// does not stop the second from being read. The key comes from the Mnemonic child, or is empty
// when there is none, never from the element name. Of two definitions with one mnemonic, the first
// stays.
TEST(ExchangeDefinitionList, ReaderWalk) {
  struct Case {
    const char* name;
    const char* xml;
    Strings keys;
  };
  const Case cases[] = {
      {"another element ends the definitions",
       "<R><ExchangeDefinitions><ExchangeDefinition-A><Mnemonic>A</Mnemonic></ExchangeDefinition-A><Other/>"
       "<ExchangeDefinition-B><Mnemonic>B</Mnemonic></ExchangeDefinition-B></ExchangeDefinitions></R>",
       {"A"}},
      {"two ExchangeDefinitions elements are both read",
       "<R><ExchangeDefinitions><ExchangeDefinition-A><Mnemonic>A</Mnemonic></ExchangeDefinition-A>"
       "</ExchangeDefinitions><Other/><ExchangeDefinitions><ExchangeDefinition-B><Mnemonic>B</Mnemonic>"
       "</ExchangeDefinition-B></ExchangeDefinitions></R>",
       {"A", "B"}},
      {"the key comes from the Mnemonic child",
       "<R><ExchangeDefinitions><ExchangeDefinition-A><Mnemonic>Z</Mnemonic></ExchangeDefinition-A>"
       "<ExchangeDefinition-B/></ExchangeDefinitions></R>",
       {"", "Z"}},
      {"first of a mnemonic stays",
       "<R><ExchangeDefinitions><ExchangeDefinition-A><Mnemonic>A</Mnemonic><Description>first</Description>"
       "</ExchangeDefinition-A><ExchangeDefinition-A2><Mnemonic>A</Mnemonic><Description>second</Description>"
       "</ExchangeDefinition-A2></ExchangeDefinitions></R>",
       {"A"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const List list = Read(c.xml);
    EXPECT_EQ(Keys(list), c.keys);
  }
  // The second A's description is not applied to the first.
  EXPECT_EQ(Read(cases[3].xml).GetExchangeDefinitions().at("A")->GetDescription(), "first");
}

TEST(ExchangeDefinition, ChildParseRules) {
  // MICs are split at commas, and each item is trimmed of blanks and tabs. One trailing empty item
  // is dropped, but leading and inner ones stay. An empty MICs element, or one whose text follows
  // a comment, clears the list. Only TRUE sets the flag, and lowercase true clears it. An empty
  // element leaves the flag or description alone. The description keeps its spaces, a repeated
  // child takes its last value, and unknown children are ignored.
  struct Case {
    const char* children;
    Strings mics;
    bool isExchange;
    const char* description;
  };
  // Read into a definition holding the MICs OLD, the exchange flag and the
  // description "kept".
  const Case cases[] = {
      {"<MICs> XEUR ,\tXETR ,</MICs>", {"XEUR", "XETR"}, true, "kept"},
      {"<MICs>A,,B</MICs>", {"A", "", "B"}, true, "kept"},
      {"<MICs>,A</MICs>", {"", "A"}, true, "kept"},
      {"<MICs/>", {}, true, "kept"},
      {"<MICs><!-- c -->A</MICs>", {}, true, "kept"},
      {"<IsExchange>true</IsExchange>", {"OLD"}, false, "kept"},
      {"<IsExchange>TRUE</IsExchange>", {"OLD"}, true, "kept"},
      {"<IsExchange/>", {"OLD"}, true, "kept"},
      {"<Description>  x </Description>", {"OLD"}, true, "  x "},
      {"<Description/>", {"OLD"}, true, "kept"},
      {"<Description>a</Description><Description>b</Description><Unknown>c</Unknown>", {"OLD"}, true, "b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.children);
    Definition definition;
    definition.SetMICs({"OLD"});
    definition.SetIsExchange(true);
    definition.SetDescription("kept");
    qxXMLDocument document;
    // The definition reads the children of whatever element it is handed, here the root.
    ASSERT_TRUE(document.LoadFromString(std::string("<D>") + c.children + "</D>").IsOK());
    qxXMLElement root = document.GetRootElement();
    EXPECT_TRUE(definition.ConvertFromXML(root, "").IsOK());
    EXPECT_EQ(definition.GetMICs(), c.mics);
    EXPECT_EQ(definition.IsExchange(), c.isExchange);
    EXPECT_EQ(definition.GetDescription(), c.description);
  }
}

// Reading merges into the held definitions: A keeps its OLD MICs because the first definition of a
// mnemonic stays, and B is added.
TEST(ExchangeDefinitionList, ReadingAddsToWhatTheListHolds) {
  List list;
  Insert(list, Make("A", {"OLD"}));
  const std::string xml =
      "<R><ExchangeDefinitions><ExchangeDefinition-A><Mnemonic>A</Mnemonic><MICs>NEW</MICs></ExchangeDefinition-A>"
      "<ExchangeDefinition-B><Mnemonic>B</Mnemonic></ExchangeDefinition-B></ExchangeDefinitions></R>";
  ASSERT_TRUE(list.ConvertFromXML(xml, "").IsOK());
  EXPECT_EQ(Keys(list), (Strings{"A", "B"}));
  EXPECT_EQ(list.GetExchangeDefinitions().at("A")->GetMICs(), Strings{"OLD"});

  qxErrorEnum result;
  const auto entries = Capture([&] { result = list.ConvertFromXML("<R>", "EX: "); });
  // Text that is not XML fails with QX_ERR_INVALID_PARAMETER, logs the prefixed message from
  // qxExchangeDefinitionList, and leaves the list as it was.
  EXPECT_EQ(result.GetValue(), static_cast<uint32_t>(QX_ERR_INVALID_PARAMETER));
  EXPECT_EQ(TextsAt(entries, "ERR").back(),
            "EX: Failed to convert XML data to exchange definition list. Unable to create XML document from XML "
            "string");
  EXPECT_EQ(entries.back().file, "qxExchangeDefinitionList");
  EXPECT_EQ(Keys(list), (Strings{"A", "B"}));
}

// A mnemonic with a blank cannot stand in an element name: the conversion
// fails with an entry instead of an exception escaping.
TEST(ExchangeDefinitionList, KeyThatCannotFormAnElementNameFailsTheConversion) {
  List list;
  Insert(list, Make("A", {}));
  Insert(list, Make("BAD NAME", {}));
  std::string xml = "unchanged";
  qxErrorEnum result;
  const auto entries = Capture([&] { result = list.ConvertToXML(xml, "EX: "); });
  // Writing fails as a whole: the result is QX_ERR_XML_SAVE_FAILED, the output string keeps its
  // old text, and exactly one error, starting with the prefix, is logged.
  EXPECT_EQ(result.GetValue(), static_cast<uint32_t>(QX_ERR_XML_SAVE_FAILED));
  EXPECT_EQ(xml, "unchanged");
  const Strings errors = TextsAt(entries, "ERR");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].rfind("EX: ", 0), 0u) << errors[0];
  EXPECT_EQ(entries.back().file, "qxExchangeDefinitionList");
}

// GetDescriptionForMnemonic matches case-sensitively and leaves the output untouched on a miss.
// The Get...Only calls add pointers into the list to the given view without clearing it.
TEST(ExchangeDefinitionList, Queries) {
  List list;
  Insert(list, Make("A", {}, true, false, false));
  Insert(list, Make("B", {}, false, true, true));
  Insert(list, Make("C", {}, true, true, false));

  std::string description = "before";
  EXPECT_FALSE(list.GetDescriptionForMnemonic("a", description));
  EXPECT_EQ(description, "before");
  EXPECT_TRUE(list.GetDescriptionForMnemonic("B", description));
  EXPECT_EQ(description, "B description");

  auto keys = [](const List::DefinitionView& view) {
    Strings result;
    for (const auto& entry : view) result.push_back(entry.first);
    return result;
  };
  List::DefinitionView exchanges;
  const qxExchangeDefinition other;
  exchanges["A"] = &other;  // a key already present keeps its value
  list.GetExchangesOnly(exchanges);
  EXPECT_EQ(keys(exchanges), (Strings{"A", "C"}));
  // A was skipped rather than overwritten, while C points at the list's own definition.
  EXPECT_EQ(exchanges["A"], &other);
  EXPECT_EQ(exchanges["C"], list.GetExchangeDefinitions().at("C"));
  List::DefinitionView prices;
  list.GetPriceSourcesOnly(prices);
  EXPECT_EQ(keys(prices), (Strings{"B", "C"}));
  List::DefinitionView destinations;
  list.GetOrderDestinationsOnly(destinations);
  EXPECT_EQ(keys(destinations), (Strings{"B"}));
}

// The expected tables show which names each flag pair admits. With both flags off, names with a
// NEW_ prefix or _SIM suffix are left out, and bare SIM counts as ordinary. Simulation alone
// admits EUREX_SIM but not NEW_X_SIM. newGeneration alone admits NEW_LIFFE, whose empty MIC
// becomes a key. Both flags together admit NEW_X_SIM.
TEST(ExchangeDefinitionList, MICToMnemonicTable) {
  List list;
  Insert(list, Make("EUREX", {"XEUR"}));
  Insert(list, Make("EUREX_SIM", {"XEUR"}));
  Insert(list, Make("NEW_LIFFE", {"XLIF", ""}));
  Insert(list, Make("LIFFE", {"XLIF"}));
  Insert(list, Make("NEW_X_SIM", {"XLIF"}));
  Insert(list, Make("SIM", {"XSIM"}));
  struct Case {
    bool simulation;
    bool newGeneration;
    std::map<std::string, std::string> expected;
  };
  const Case cases[] = {
      {false, false, {{"XEUR", "EUREX"}, {"XLIF", "LIFFE"}, {"XSIM", "SIM"}}},
      {true, false, {{"XEUR", "EUREX_SIM"}}},
      {false, true, {{"", "NEW_LIFFE"}, {"XLIF", "NEW_LIFFE"}}},
      {true, true, {{"XLIF", "NEW_X_SIM"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.simulation << " " << c.newGeneration);
    std::map<std::string, std::string> table;
    list.ProcessExchangeDefinitionList(table, c.simulation, c.newGeneration);
    EXPECT_EQ(table, c.expected);
  }
  // The map is not cleared and keeps what it holds.
  std::map<std::string, std::string> table = {{"XEUR", "MINE"}, {"OTHER", "KEPT"}};
  list.ProcessExchangeDefinitionList(table, false, false);
  EXPECT_EQ(table, (std::map<std::string, std::string>{
                       {"OTHER", "KEPT"}, {"XEUR", "MINE"}, {"XLIF", "LIFFE"}, {"XSIM", "SIM"}}));
}

// StripKorvaneExchangeName removes one leading NEW_ and one trailing _SIM, case-sensitively, and
// overwrites the output; bare SIM has no underscore and is kept whole.
TEST(ExchangeDefinitionList, ExchangeNameComparisons) {
  struct Strip {
    const char* name;
    const char* stripped;
  };
  const Strip strips[] = {{"NEW_LIFFE_SIM", "LIFFE"},
                          {"NEW_NEW_X", "NEW_X"},
                          {"NEW__SIM", ""},
                          {"LIFFE_SIM", "LIFFE"},
                          {"X_SIM_SIM", "X_SIM"},
                          {"new_x_sim", "new_x_sim"},
                          {"NEW_", ""},
                          {"_SIM", ""},
                          {"SIM", "SIM"}};
  for (const Strip& s : strips) {
    SCOPED_TRACE(s.name);
    std::string stripped = "junk";
    List::StripKorvaneExchangeName(s.name, stripped);
    EXPECT_EQ(stripped, s.stripped);
  }
  // The first name is stripped before comparing and the second is taken as given, so NYMEX does
  // not match NEW_NYMEX.
  EXPECT_TRUE(List::IsEquivalentExchange("NEW_NYMEX_SIM", "NYMEX"));
  EXPECT_TRUE(List::IsEquivalentExchange("NEW_CME", "CME"));
  EXPECT_FALSE(List::IsEquivalentExchange("NYMEX", "NEW_NYMEX"));
  EXPECT_TRUE(List::IsOneOfEquivalentExchanges("A_SIM", {"B", "A"}));
  // An empty candidate list never matches.
  EXPECT_FALSE(List::IsOneOfEquivalentExchanges("A_SIM", {}));

  struct CME {
    const char* name;
    bool cme;
  };
  // The CME set matches after stripping, so NEW_CBOTGL and NYMEX_SIM count, but only in exact case
  // and without trimming; CBOT and NEW_COMEX fall outside it.
  const CME cmes[] = {{"CME", true},   {"NEW_CBOTGL", true}, {"NYMEX_SIM", true}, {"BOVESPA", true},   {"MEXDER", true},
                      {"CBOT", false}, {"cme", false},       {"CME ", false},     {"NEW_COMEX", false}};
  for (const CME& c : cmes) EXPECT_EQ(List::IsCMEExchangeDestination(c.name), c.cme) << c.name;
}

TEST(ExchangeDefinition, LogText) {
  Definition definition = Make("LIFFE", {"XLIF", "XLON"}, true);
  definition.SetDescription("London");
  // The log text spells flags as lowercase true or false, unlike the XML's TRUE, and ends with an
  // empty price-stream list.
  EXPECT_EQ(definition.GetAsLogString(),
            "Mnemonic: LIFFE, Description: London, Is exchange: true, Is price source: false, Is order destination: "
            "false, MICs: XLIF,XLON, Price streams: ");
  // This populated definition is valid (0), while a default one is not.
  EXPECT_EQ(definition.IsValid().GetValue(), 0u);
  EXPECT_EQ(Definition().IsValid().GetValue(), static_cast<uint32_t>(QX_ERR_INVALID_PARAMETER));
}

TEST(ExchangeDefinitionList, CopiesAreDeep) {
  auto source = std::make_unique<List>();
  Insert(*source, Make("A", {"X"}));
  List target;
  Insert(target, Make("Z", {}));
  // Assignment replaces Z rather than merging; all three copies must outlive the source, so each
  // owns its own definitions.
  target = *source;
  std::unique_ptr<List> copy(source->CopyInstance());
  List constructed(*source);
  source.reset();
  for (const List* list : {&target, copy.get(), &constructed}) {
    ASSERT_EQ(Keys(*list), Strings{"A"});
    EXPECT_TRUE(Equal(*list->GetExchangeDefinitions().at("A"), Make("A", {"X"})));
  }
  const Definition* held = target.GetExchangeDefinitions().at("A");
  // Self-assignment must keep the same definition objects, which is checked by pointer.
  target = *&target;
  EXPECT_EQ(target.GetExchangeDefinitions().at("A"), held);
}

}  // namespace
