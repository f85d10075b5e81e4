// MIC definitions: CSV rows in, out and update with the report, the XML
// document and its reader, and the whole published ISO 10383 registry file
// through CSV and XML and back.
#include "qxMICDefinitionList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "qxCSVFileReader.h"
#include "qxCapturedLog.h"
#include "qxXMLDocument.h"
#include "qxXMLElement.h"

namespace {

using Definition = qxMICDefinition;
using List = qxMICDefinitionList;
using Strings = std::vector<std::string>;

// Both values are compared through GetValue(). CSV_ERROR is returned for rows of the wrong width,
// and INVALID for a failed validity check or a MIC that does not match.
const uint32_t CSV_ERROR = QX_ERR_CSV_FILE_READ_ERROR;
const uint32_t INVALID = QX_ERR_INVALID_PARAMETER;

// Builds a CSV row whose columns are the given strings, in order.
qxCSVFileRow Row(const Strings& columns) {
  qxCSVFileRow row;
  for (const std::string& column : columns) row.AddColumn(column);
  return row;
}

// Reads back every column of a row so whole rows can be compared.
Strings Columns(const qxCSVFileRow& row) {
  Strings columns;
  for (uint32_t i = 0; i < row.GetColCount(); ++i) columns.push_back(row.GetColValue(i));
  return columns;
}

// Every field in CSV column order, the flags as the CSV writes them.
Strings Fields(const Definition& d) {
  // Comments come back here as stored, unquoted. ConvertToCSV, by contrast, quotes a column that
  // holds a comma or a quote (see ToCSV).
  return {d.GetMIC(),
          d.GetCountry(),
          d.GetIsoCountryCode(),
          d.GetOperatingMIC(),
          d.GetIsOperatingMIC() ? "O" : "S",
          d.GetName(),
          d.GetAcronym(),
          d.GetCity(),
          d.GetWebsite(),
          d.GetStatusDate(),
          d.GetIsActive() ? "ACTIVE" : "DELETED",
          d.GetCreationDate(),
          d.GetComments()};
}

// A complete 13-column row. Index 4 is the operating flag, 10 the status word and 12 the comments,
// which are empty here.
const Strings kXLON = {"XLON",
                       "UNITED KINGDOM",
                       "GB",
                       "XLON",
                       "O",
                       "LONDON STOCK EXCHANGE",
                       "LSE",
                       "LONDON",
                       "WWW.LONDONSTOCKEXCHANGE.COM",
                       "NOVEMBER 2015",
                       "ACTIVE",
                       "JUNE 2005",
                       ""};

// Each call parses kXLON into a new definition, so a test can change its copy freely.
Definition XLON() {
  Definition definition;
  EXPECT_TRUE(definition.ConvertFromCSV(Row(kXLON)).IsOK());
  return definition;
}

// The list maps each MIC to a pointer. A heap copy is stored under the definition's MIC and handed
// to the list, which CopiesAreDeep relies on once the source is destroyed.
void Insert(List& list, const Definition& definition) {
  list.GetMICDefinitions()[definition.GetMIC()] = new Definition(definition);
}

// Keys come out in map order, which the tests expect to be ascending: the empty key first, and
// XLOM before XLON.
Strings Keys(const List& list) {
  Strings keys;
  for (const auto& entry : list.GetMICDefinitions()) keys.push_back(entry.first);
  return keys;
}

TEST(MICDefinition, FromCSV) {
  EXPECT_EQ(Fields(XLON()), kXLON);

  struct Case {
    std::string operatingColumn;
    std::string statusColumn;
    bool isOperating;
    bool isActive;
  };
  // Only the exact text O marks an operating MIC, so o, a trailing blank or OPRT do not. ACTIVE,
  // MODIFIED and UPDATED count as active. Lowercase, a trailing blank, DELETED, EXPIRED and an
  // empty status do not.
  const Case cases[] = {
      {"O", "ACTIVE", true, true},  {"o", "Active", false, false},   {"S", "DELETED", false, false},
      {"", "", false, false},       {"O ", "ACTIVE ", false, false}, {"O", "MODIFIED", true, true},
      {"O", "UPDATED", true, true}, {"O", "EXPIRED", true, false},   {"OPRT", "modified", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operatingColumn + "/" + c.statusColumn);
    Strings columns = kXLON;
    columns[4] = c.operatingColumn;
    columns[10] = c.statusColumn;
    Definition definition;
    // The one-argument GetIsOperatingMIC sets the flag. Both flags start opposite to the expected
    // result, so each case proves the read wrote them.
    definition.GetIsOperatingMIC(!c.isOperating);
    definition.SetIsActive(!c.isActive);
    ASSERT_TRUE(definition.ConvertFromCSV(Row(columns)).IsOK());
    EXPECT_EQ(definition.GetIsOperatingMIC(), c.isOperating);
    EXPECT_EQ(definition.GetIsActive(), c.isActive);
  }
}

TEST(MICDefinition, RowsOfAnotherWidthChangeNothing) {
  // With 0, 12 or 14 columns, both conversions return CSV_ERROR, change no field and leave the
  // report text alone. Only 13 columns are accepted.
  for (size_t width : {0u, 12u, 14u}) {
    SCOPED_TRACE(width);
    Strings columns(width, "X");
    Definition definition = XLON();
    std::string report = "r";
    EXPECT_EQ(definition.ConvertFromCSV(Row(columns)).GetValue(), CSV_ERROR);
    EXPECT_EQ(definition.UpdateFromCSV(Row(columns), report).GetValue(), CSV_ERROR);
    EXPECT_EQ(Fields(definition), kXLON);
    EXPECT_EQ(report, "r");
  }
  // An empty MIC is taken and makes the definition invalid.
  Strings columns = kXLON;
  columns[0] = "";
  Definition definition;
  ASSERT_TRUE(definition.ConvertFromCSV(Row(columns)).IsOK());
  // An empty MIC is read without error, but the definition then fails its validity check with
  // INVALID.
  EXPECT_EQ(definition.IsValid().GetValue(), INVALID);
  EXPECT_TRUE(XLON().IsValid().IsOK());
}

TEST(MICDefinition, ToCSV) {
  Definition definition = XLON();
  definition.SetComments("SEGMENT, \"SETS\"");
  definition.GetIsOperatingMIC(false);
  definition.SetIsActive(false);
  // The two old columns must be replaced, not appended to, because the result has to be exactly
  // the 13 expected columns.
  qxCSVFileRow row = Row({"old", "columns"});
  ASSERT_TRUE(definition.ConvertToCSV(row).IsOK());
  Strings expected = kXLON;
  expected[4] = "S";
  expected[10] = "DELETED";
  // A comment containing a comma and quotes is wrapped in quotes, with each inner quote doubled.
  expected[12] = "\"SEGMENT, \"\"SETS\"\"\"";
  EXPECT_EQ(Columns(row), expected);
  // A MODIFIED row is written back as ACTIVE.
  Strings modified = kXLON;
  modified[10] = "MODIFIED";
  ASSERT_TRUE(definition.ConvertFromCSV(Row(modified)).IsOK());
  ASSERT_TRUE(definition.ConvertToCSV(row).IsOK());
  // MODIFIED reads as active and is written as ACTIVE, so the row equals kXLON again.
  EXPECT_EQ(Columns(row), kXLON);
}

TEST(MICDefinition, UpdateFromCSVReportsEachFilledColumn) {
  struct Case {
    const char* name;
    Strings columns;
    std::string reportBefore;
    uint32_t result;
    std::string report;
    Strings fields;
  };
  // Only the MIC, name and status are filled. The empty operating-flag column leaves
  // isOperatingMIC at true and is not reported.
  Strings nameAndStatus(13, "");
  nameAndStatus[0] = "XLON";
  nameAndStatus[5] = "LSE PLC";
  nameAndStatus[10] = "DELETED";
  Strings expectedNameAndStatus = kXLON;
  expectedNameAndStatus[5] = "LSE PLC";
  expectedNameAndStatus[10] = "DELETED";
  // Every column is filled. S turns the operating flag off, and MODIFIED is written back as
  // ACTIVE.
  Strings all = {"XLON", "C", "I", "OP", "S", "N", "A", "CITY", "W", "SD", "MODIFIED", "CD", "COM"};
  Strings expectedAll = all;
  expectedAll[10] = "ACTIVE";
  Strings otherCase = nameAndStatus;
  otherCase[0] = "xlon";
  // Column 0 must equal the MIC exactly, including case. Each other non-empty column overwrites
  // its field and adds name='value' to the report, with flags as true or false. A report that
  // already has text is continued after ", ".
  const Case cases[] = {
      {"name and status", nameAndStatus, "", 0, "name='LSE PLC', isActive=false", expectedNameAndStatus},
      {"continues the caller's report", nameAndStatus, "XLON:", 0, "XLON:, name='LSE PLC', isActive=false",
       expectedNameAndStatus},
      {"every column, unchanged values too", all, "", 0,
       "country='C', isoCountryCode='I', operatingMIC='OP', isOperatingMIC=false, name='N', acronym='A', "
       "city='CITY', website='W', statusDate='SD', isActive=true, creationDate='CD', comments='COM'",
       expectedAll},
      {"same value is still reported",
       {"XLON", "", "", "", "O", "", "", "", "", "", "", "", ""},
       "",
       0,
       "isOperatingMIC=true",
       kXLON},
      {"MIC differing in case", otherCase, "", INVALID, "", kXLON},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Definition definition = XLON();
    std::string report = c.reportBefore;
    EXPECT_EQ(definition.UpdateFromCSV(Row(c.columns), report).GetValue(), c.result);
    // On failure the report must still hold the caller's starting text.
    EXPECT_EQ(report, c.result == 0 ? c.report : c.reportBefore);
    EXPECT_EQ(Fields(definition), c.fields);
  }
}

TEST(MICDefinition, LogText) {
  Definition definition = XLON();
  definition.SetName("London Stock Exchange");
  // Only the MIC, name, operating MIC and ISO country code appear, each followed by ", " including
  // the last.
  EXPECT_EQ(definition.GetAsLogString(), "MIC: XLON, Name: London Stock Exchange, Operating MIC: XLON, Country: GB, ");
}

TEST(MICDefinitionList, GoldenDocumentAndReadBack) {
  List list;
  Definition segment = XLON();
  segment.SetMIC("XLOM");
  segment.GetIsOperatingMIC(false);
  segment.SetIsActive(false);
  segment.SetComments("a < b & \"c\"");
  Insert(list, XLON());
  Insert(list, segment);
  std::string xml;
  ASSERT_TRUE(list.ConvertToXML(xml, "").IsOK());
  // Each definition becomes an element named MICDefinition- plus its MIC, in key order. Flags are
  // written as TRUE or FALSE. In text, < and & become entities while quotes stay as they are, and
  // empty comments give an empty element.
  EXPECT_EQ(xml,
            "<MICDefinitionList><MICDefinitions><MICDefinition-XLOM><MIC>XLOM</MIC><Country>UNITED KINGDOM</Country>"
            "<ISOCountryCode>GB</ISOCountryCode><OperatingMIC>XLON</OperatingMIC><IsOperatingMIC>FALSE"
            "</IsOperatingMIC><Name>LONDON STOCK EXCHANGE</Name><Acronym>LSE</Acronym><City>LONDON</City><Website>"
            "WWW.LONDONSTOCKEXCHANGE.COM</Website><StatusDate>NOVEMBER 2015</StatusDate><IsActive>FALSE</IsActive>"
            "<CreationDate>JUNE 2005</CreationDate><Comments>a &lt; b &amp; \"c\"</Comments></MICDefinition-XLOM>"
            "<MICDefinition-XLON><MIC>XLON</MIC><Country>UNITED KINGDOM</Country><ISOCountryCode>GB</ISOCountryCode>"
            "<OperatingMIC>XLON</OperatingMIC><IsOperatingMIC>TRUE</IsOperatingMIC><Name>LONDON STOCK EXCHANGE"
            "</Name><Acronym>LSE</Acronym><City>LONDON</City><Website>WWW.LONDONSTOCKEXCHANGE.COM</Website>"
            "<StatusDate>NOVEMBER 2015</StatusDate><IsActive>TRUE</IsActive><CreationDate>JUNE 2005</CreationDate>"
            "<Comments></Comments></MICDefinition-XLON></MICDefinitions></MICDefinitionList>");
  List back;
  ASSERT_TRUE(back.ConvertFromXML(xml, "").IsOK());
  ASSERT_EQ(Keys(back), (Strings{"XLOM", "XLON"}));
  // The read-back segment matches field for field, including the escaped comment and both false
  // flags.
  EXPECT_EQ(Fields(*back.GetMICDefinitions().at("XLOM")), Fields(segment));
  EXPECT_EQ(Fields(*back.GetMICDefinitions().at("XLON")), kXLON);
}

TEST(MICDefinitionList, WriterTracesEachDefinition) {
  List list;
  Insert(list, XLON());
  Definition other = XLON();
  other.SetMIC("AAAA");
  Insert(list, other);
  std::string xml;
  const auto entries = Capture([&] { ASSERT_TRUE(list.ConvertToXML(xml, "").IsOK()); });
  // One DBG line is logged per definition, in key order, so AAAA comes before XLON.
  EXPECT_EQ(TextsAt(entries, "DBG"), (Strings{"Converting MIC definition to XML. Element: MICDefinition-AAAA",
                                              "Converting MIC definition to XML. Element: MICDefinition-XLON"}));
  for (const qxCapturedEntry& entry : entries) EXPECT_EQ(entry.file, "qxMICDefinitionList");
}

TEST(MICDefinitionList, ReaderWalkAndChildren) {
  // The key comes from the MIC child, not from the element name. A definition without a MIC goes
  // under the empty key. Both MICDefinitions blocks are read, and XLON, which was already in the
  // list, stays.
  const std::string xml =
      "<R><MICDefinitions><MICDefinition-A><MIC>A</MIC><IsActive>true</IsActive><IsOperatingMIC>TRUE"
      "</IsOperatingMIC><Name>first</Name></MICDefinition-A><MICDefinition-><Comments>no MIC</Comments>"
      "</MICDefinition-><MICDefinition-A2><Name>second</Name><MIC>A</MIC></MICDefinition-A2><Other/>"
      "<MICDefinition-C><MIC>C</MIC></MICDefinition-C></MICDefinitions><MICDefinitions><MICDefinition-D><MIC>D"
      "</MIC><City/><Unknown>u</Unknown><City>PARIS</City></MICDefinition-D></MICDefinitions></R>";
  List list;
  Insert(list, XLON());
  ASSERT_TRUE(list.ConvertFromXML(xml, "").IsOK());
  // C, which follows Other, is missing. A keeps its first name although A2 also names MIC A.
  EXPECT_EQ(Keys(list), (Strings{"", "A", "D", "XLON"}));
  const Definition& a = *list.GetMICDefinitions().at("A");
  EXPECT_EQ(a.GetName(), "first");
  // Lowercase true is read as false, and TRUE is read as true.
  EXPECT_FALSE(a.GetIsActive());
  EXPECT_TRUE(a.GetIsOperatingMIC());
  EXPECT_EQ(list.GetMICDefinitions().at("")->GetComments(), "no MIC");
  // The later non-empty City wins over the empty one, and Unknown is ignored.
  EXPECT_EQ(list.GetMICDefinitions().at("D")->GetCity(), "PARIS");
  // The entry under the empty key makes the whole list invalid.
  EXPECT_EQ(list.IsValid().GetValue(), INVALID);

  qxErrorEnum result;
  // A document with no closing tag fails to load. The ERR text carries the caller's prefix, and
  // the list is left as it was.
  const auto entries = Capture([&] { result = list.ConvertFromXML("<MICDefinitionList>", "MIC: "); });
  EXPECT_EQ(result.GetValue(), INVALID);
  EXPECT_EQ(TextsAt(entries, "ERR").back(),
            "MIC: Failed to convert XML data to MIC definition list. Unable to create XML document from XML string");
  EXPECT_EQ(Keys(list), (Strings{"", "A", "D", "XLON"}));
}

TEST(MICDefinitionList, KeyThatCannotFormAnElementNameFailsTheConversion) {
  List list;
  Definition blank = XLON();
  // A MIC with a space cannot form an element name, so saving fails, the output string is left
  // untouched and exactly one ERR line is logged.
  blank.SetMIC("X LN");
  Insert(list, blank);
  std::string xml = "unchanged";
  qxErrorEnum result;
  const auto entries = Capture([&] { result = list.ConvertToXML(xml, "MIC: "); });
  EXPECT_EQ(result.GetValue(), static_cast<uint32_t>(QX_ERR_XML_SAVE_FAILED));
  EXPECT_EQ(xml, "unchanged");
  const Strings errors = TextsAt(entries, "ERR");
  ASSERT_EQ(errors.size(), 1u);
  // rfind with position 0 checks only whether the text starts with the prefix.
  EXPECT_EQ(errors[0].rfind("MIC: ", 0), 0u) << errors[0];
}

TEST(MICDefinitionList, CopiesAreDeep) {
  auto source = std::make_unique<List>();
  Insert(*source, XLON());
  List target;
  Definition other = XLON();
  other.SetMIC("ZZZZ");
  Insert(target, other);
  // Assignment must drop ZZZZ and hold only the source's entries.
  target = *source;
  std::unique_ptr<List> copy(source->CopyInstance());
  // The copies are read after the source is destroyed, so they must own their own definitions.
  source.reset();
  for (const List* list : {&target, copy.get()}) {
    ASSERT_EQ(Keys(*list), Strings{"XLON"});
    EXPECT_EQ(Fields(*list->GetMICDefinitions().at("XLON")), kXLON);
  }
  Definition self = XLON();
  // Self-assignment must leave every field intact.
  self = *&self;
  self.SetName(self.GetName());
  EXPECT_EQ(Fields(self), kXLON);
}

// The registry's published file (old layout: COUNTRY, ISO COUNTRY CODE, MIC,
// then the columns in this class's order) read with the quoted CSV reader,
// its MIC column moved to the front.
TEST(MICDefinitionList, PublishedRegistryThroughCSVAndXML) {
  const std::string path = std::string(KVX_SHARED_DATA_DIR) + "/mic/ISO10383_MIC.csv";
  // The test is skipped, not failed, when the reference file is absent.
  if (!std::filesystem::exists(path)) GTEST_SKIP() << "reference data not found at " << path;
  // Comma-separated, with the second argument set to true (the quoted reader the comment above
  // describes).
  qxCSVFileReader reader(',', true);
  ASSERT_TRUE(reader.ReadFile(path).IsOK());
  // The count includes the header line, leaving 2017 definitions.
  ASSERT_EQ(reader.GetRowCount(), 2018u);
  ASSERT_EQ(reader.GetRow(0)->GetColValue(2), "MIC");  // the header line

  List list;
  std::vector<Strings> inputs;
  uint32_t modified = 0;
  for (uint32_t i = 1; i < reader.GetRowCount(); ++i) {
    Strings columns = Columns(*reader.GetRow(i));
    // A line ending in a quoted column and a bare ',' (an empty COMMENTS
    // column) comes from the quoted reader without that last column.
    if (columns.size() == 12) columns.push_back("");
    ASSERT_EQ(columns.size(), 13u) << i;
    // Moves the MIC (column 2) to the front, followed by country (0) and ISO code (1). The
    // remaining columns keep their order.
    Strings reordered = {columns[2], columns[0], columns[1]};
    reordered.insert(reordered.end(), columns.begin() + 3, columns.end());
    modified += reordered[10] == "MODIFIED" ? 1 : 0;
    auto* definition = new Definition();
    ASSERT_TRUE(definition->ConvertFromCSV(Row(reordered)).IsOK()) << i;
    // emplace reports false for a MIC that is already present, so this proves every MIC in the
    // file is unique. The list then holds the pointer.
    ASSERT_TRUE(list.GetMICDefinitions().emplace(definition->GetMIC(), definition).second) << reordered[0];
    inputs.push_back(reordered);
  }
  EXPECT_EQ(list.GetMICDefinitions().size(), 2017u);
  // Counts the rows whose status word is MODIFIED, which the file is expected to contain 13 of.
  EXPECT_EQ(modified, 13u);
  EXPECT_TRUE(list.IsValid().IsOK());

  // CSV out: every column as read (quoted where it holds a comma or a quote),
  // live markets ACTIVE whatever their status word.
  for (const Strings& input : inputs) {
    qxCSVFileRow row;
    ASSERT_TRUE(list.GetMICDefinitions().at(input[0])->ConvertToCSV(row).IsOK());
    Strings expected;
    for (size_t c = 0; c < input.size(); ++c) {
      // Column 10 is expected as ACTIVE on every row, and column 4 as read. Every other column is
      // expected in the quoted form GetAsCSVColumn gives.
      if (c == 10) {
        expected.push_back("ACTIVE");
      } else if (c == 4) {
        expected.push_back(input[c]);
      } else {
        expected.push_back(qxCSVFileReader::GetAsCSVColumn(input[c]));
      }
    }
    EXPECT_EQ(Columns(row), expected) << input[0];
  }

  std::string xml;
  ASSERT_TRUE(list.ConvertToXML(xml, "").IsOK());
  List back;
  ASSERT_TRUE(back.ConvertFromXML(xml, "").IsOK());
  ASSERT_EQ(back.GetMICDefinitions().size(), list.GetMICDefinitions().size());
  for (const auto& [key, definition] : list.GetMICDefinitions()) {
    // The read-back list must have every key exactly once, with equal fields.
    ASSERT_EQ(back.GetMICDefinitions().count(key), 1u) << key;
    EXPECT_EQ(Fields(*back.GetMICDefinitions().at(key)), Fields(*definition)) << key;
  }
  std::string again;
  ASSERT_TRUE(back.ConvertToXML(again, "").IsOK());
  // A second save of the read-back list must match the first byte for byte.
  EXPECT_EQ(again, xml);
}

}  // namespace
