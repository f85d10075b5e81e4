/*
 * Exercises XML conversion of the Tolvane job spec, module spec and user limit objects by writing
 * each through ConvertToXML and comparing whole documents, so element order and formatting are
 * pinned by these expected strings. Reads are made into objects that already hold values, which
 * shows which fields a read replaces, clears or leaves alone. The job tests also cover how limits
 * accumulate and are copied, factory creation by category code, and the log lines a failed read
 * produces.
 */
#include "qxTolvaneJobSpec.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "qxTolvaneModuleSpec.h"
#include "qxTolvaneTestSupport.h"
#include "qxTolvaneUserLimit.h"

namespace {

// Result codes compared through GetValue: MISSING is what a limit with an empty product ID yields,
// and SAVE_FAILED is what ConvertToXML yields for source text XML cannot carry.
constexpr uint32_t OK = 0;
constexpr uint32_t BAD = 1000002;
constexpr uint32_t MISSING = 1000201;
constexpr uint32_t SAVE_FAILED = 1007001;

// What a default-constructed job writes: empty name and parameters, no limits, zero transaction
// caps, and both NULL account IDs written as 4294967295.
const char* const DEFAULT_JOB =
    "<TolvaneJobSpec><AlgorithmSpecName></AlgorithmSpecName><Parameters></Parameters><Limits/>"
    "<AccountID>4294967295</AccountID><MaxTrans>0</MaxTrans><MaxTransPS>0</MaxTransPS>"
    "<PreferredExchangeUser></PreferredExchangeUser><BackTestingAccountID>4294967295</BackTestingAccountID>"
    "<AntiCrossPullOrders>FALSE</AntiCrossPullOrders><DisablePreLimitCheck>FALSE</DisablePreLimitCheck>"
    "</TolvaneJobSpec>";

// The document for the job built in FilledJobDocumentAndReadBack; each \x01 in the parameters
// appears as ^^|^^, and the context limit is written with product ID [CONTEXT], zero caps and a
// NULL account.
const char* const FILLED_JOB =
    "<TolvaneJobSpec><AlgorithmSpecName>Iceberg</AlgorithmSpecName><Parameters>a=1^^|^^b=2^^|^^</Parameters>"
    "<Limits><Limit><ProductID>ES</ProductID><MaxShort>1</MaxShort><MaxLong>2</MaxLong><MaxBuys>3</MaxBuys>"
    "<MaxSells>4</MaxSells><ClipLimit>5</ClipLimit><Strategy>FALSE</Strategy><Netting>FALSE</Netting>"
    "<MarginRiskStrategy>TRUE</MarginRiskStrategy><AccountID>6</AccountID></Limit>"
    "<Limit><ProductID>[CONTEXT]</ProductID><MaxShort>0</MaxShort><MaxLong>0</MaxLong><MaxBuys>0</MaxBuys>"
    "<MaxSells>0</MaxSells><ClipLimit>0</ClipLimit><Strategy>FALSE</Strategy><Netting>FALSE</Netting>"
    "<MarginRiskStrategy>FALSE</MarginRiskStrategy><AccountID>4294967295</AccountID></Limit></Limits>"
    "<AccountID>42</AccountID><MaxTrans>1000</MaxTrans><MaxTransPS>20</MaxTransPS>"
    "<PreferredExchangeUser>TRADER1</PreferredExchangeUser><BackTestingAccountID>43</BackTestingAccountID>"
    "<AntiCrossPullOrders>TRUE</AntiCrossPullOrders><DisablePreLimitCheck>FALSE</DisablePreLimitCheck>"
    "</TolvaneJobSpec>";

// Writes with an empty log prefix and records a bad result without stopping the test, then returns
// whatever the call left in the string, so a failed write also shows up as a document mismatch.
template <typename Object>
std::string Written(Object& object) {
  std::string xml;
  EXPECT_EQ(object.ConvertToXML(xml, "").GetValue(), OK);
  return xml;
}

}  // namespace

TEST(qxTolvaneJobSpecTest, DefaultJobDocument) {
  qxTolvaneJobSpec job;
  EXPECT_EQ(Written(job), DEFAULT_JOB);
  qxTolvaneJobSpec read;
  // The account IDs are preset so the read must visibly overwrite them: 4294967295 in the text
  // reads back as NULL, not as a number.
  read.SetAccountID(qxTolvaneJobSpec::AccountID(1));
  read.SetBackTestingAccountID(qxTolvaneJobSpec::AccountID(2));
  EXPECT_EQ(read.ConvertFromXML(DEFAULT_JOB, "").GetValue(), OK);
  EXPECT_TRUE(read.GetAccountID().IsNull());
  EXPECT_TRUE(read.GetBackTestingAccountID().IsNull());
}

TEST(qxTolvaneJobSpecTest, FilledJobDocumentAndReadBack) {
  qxTolvaneJobSpec job;
  job.SetAlgorithmSpecName("Iceberg");
  // Entries end in \x01; the written form swaps each for ^^|^^ and the read-back below restores
  // them.
  job.SetParameters("a=1\x01" "b=2\x01");
  qxTolvaneLimit limit("ES", 1, 2, 3, 4, 5, "", qxTolvaneLimit::AccountID(6));
  limit.SetMarginRiskStrategy(true);
  qxTolvaneLimit context;
  context.SetContextLimit();
  // FILLED_JOB holds only two Limit elements, so the null pointer in the middle writes nothing.
  job.SetLimits({&limit, nullptr, &context});
  job.SetAccountID(qxTolvaneJobSpec::AccountID(42));
  job.SetMaxTransactions(1000);
  job.SetMaxTransactionsPerSecond(20);
  job.SetPreferredExchangeUser("TRADER1");
  job.SetBackTestingAccountID(qxTolvaneJobSpec::AccountID(43));
  job.SetAntiCrossPullOrders(true);
  EXPECT_EQ(Written(job), FILLED_JOB);

  qxTolvaneJobSpec read;
  ASSERT_EQ(read.ConvertFromXML(FILLED_JOB, "").GetValue(), OK);
  // Writing the read object must reproduce the input exactly, so every field and both limits
  // survive the round trip.
  EXPECT_EQ(Written(read), FILLED_JOB);
  EXPECT_EQ(read.GetParameters(), "a=1\x01" "b=2\x01");
  ASSERT_EQ(read.GetLimits().size(), 2u);
  EXPECT_TRUE(read.GetLimits()[1]->IsContextLimit());
  EXPECT_EQ(read.GetAccountID().GetValue(), 42u);
  EXPECT_EQ(read.GetMaxTransactions(), 1000u);
  EXPECT_EQ(read.GetMaxTransactionsPerSecond(), 20u);
  EXPECT_EQ(read.GetPreferredExchangeUser(), "TRADER1");
  EXPECT_EQ(read.GetBackTestingAccountID().GetValue(), 43u);
  EXPECT_TRUE(read.GetAntiCrossPullOrders());
  EXPECT_FALSE(read.GetDisablePreLimitCheck());

  // Limits are added to those the job holds; copies own their own limits.
  ASSERT_EQ(read.ConvertFromXML(FILLED_JOB, "").GetValue(), OK);
  // 2 limits from the first read plus 2 from this one.
  EXPECT_EQ(read.GetLimits().size(), 4u);
  const std::unique_ptr<qxTolvaneJobSpec> copy(read.CopyInstance());
  ASSERT_EQ(copy->GetLimits().size(), 4u);
  EXPECT_NE(copy->GetLimits()[0], read.GetLimits()[0]);
  // Equal documents show the copy keeps every limit in order along with the other fields.
  EXPECT_EQ(Written(*copy), Written(read));
}

// A job handed its own limits ends as one handed an equal copy of them.
TEST(qxTolvaneJobSpecTest, OwnLimitsReplaceTheLimitsAsAnEqualCopyDoes) {
  qxTolvaneJobSpec job;
  ASSERT_EQ(job.ConvertFromXML(FILLED_JOB, "").GetValue(), OK);
  // With FILLED_JOB's two limits this makes three, the last with a long product ID.
  job.AddLimit(qxTolvaneLimit("a product ID past the short-text buffer", 1, 2, 3, 4, 5, "",
                              qxTolvaneLimit::AccountID(6)));
  // Two separate copies: source supplies limits the job does not hold, and expected shows the
  // result of SetLimits given such limits.
  const std::unique_ptr<qxTolvaneJobSpec> source(job.CopyInstance());
  const std::unique_ptr<qxTolvaneJobSpec> expected(job.CopyInstance());
  expected->SetLimits(source->GetLimits());
  // Here the argument is the very set of limits being replaced; the result must match the copy-fed
  // job, with all 3 limits and the long product ID intact.
  job.SetLimits(job.GetLimits());
  EXPECT_EQ(job.GetLimits().size(), 3u);
  EXPECT_EQ(Written(job), Written(*expected));
}

// Reads three Parameters variants between the same neighbours, each into a job already holding
// old=1\x01.
TEST(qxTolvaneJobSpecTest, ParametersElementRules) {
  struct Case {
    const char* label;
    const char* parameters;  // what stands between the two neighbours
    std::string expected;
  };
  // Each ^^|^^ becomes one \x01, here two in a row; a missing element and an empty one both clear
  // the old parameters to empty.
  const Case cases[] = {
      {"marker in the text", "<Parameters>x=^^|^^^^|^^</Parameters>", std::string("x=\x01\x01")},
      {"no element", "", ""},
      {"empty element", "<Parameters/>", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    qxTolvaneJobSpec job;
    job.SetParameters("old=1\x01");
    const std::string xml = std::string("<TolvaneJobSpec><AlgorithmSpecName>A</AlgorithmSpecName>") +
                            c.parameters + "<Limits/></TolvaneJobSpec>";
    EXPECT_EQ(job.ConvertFromXML(xml, "").GetValue(), OK);
    EXPECT_EQ(job.GetParameters(), c.expected);
  }
}

// An unreadable value is handled per field: MaxTrans given -5 keeps its earlier 9, the account ID
// given abc becomes NULL instead of keeping 5, and the read still reports OK and goes on to read
// MaxTransPS as 7.
TEST(qxTolvaneJobSpecTest, UnreadableFieldsKeepOrClearAsTheirTypeSays) {
  qxTolvaneJobSpec job;
  job.SetMaxTransactions(9);
  job.SetAccountID(qxTolvaneJobSpec::AccountID(5));
  EXPECT_EQ(job.ConvertFromXML("<TolvaneJobSpec><AlgorithmSpecName>A</AlgorithmSpecName><Parameters/><Limits/>"
                               "<AccountID>abc</AccountID><MaxTrans>-5</MaxTrans><MaxTransPS>7</MaxTransPS>"
                               "</TolvaneJobSpec>",
                               "")
                .GetValue(),
            OK);
  EXPECT_EQ(job.GetMaxTransactions(), 9u);
  EXPECT_TRUE(job.GetAccountID().IsNull());
  EXPECT_EQ(job.GetMaxTransactionsPerSecond(), 7u);
}

// The second limit's empty ProductID fails the read with MISSING: the first limit is kept, the
// third is never added, yet the AccountID after the Limits element is still read as 8.
TEST(qxTolvaneJobSpecTest, FailedLimitEndsTheLimitsButNotTheFields) {
  qxTolvaneJobSpec job;
  EXPECT_EQ(job.ConvertFromXML("<TolvaneJobSpec><AlgorithmSpecName>A</AlgorithmSpecName><Parameters/><Limits>"
                               "<Limit><ProductID>P</ProductID><MaxShort>1</MaxShort><MaxLong>2</MaxLong></Limit>"
                               "<Limit><ProductID></ProductID></Limit><Limit><ProductID>Q</ProductID></Limit>"
                               "</Limits><AccountID>8</AccountID></TolvaneJobSpec>",
                               "")
                .GetValue(),
            MISSING);
  EXPECT_EQ(job.GetLimits().size(), 1u);
  EXPECT_EQ(job.GetAccountID().GetValue(), 8u);
}

// Each four-character category code must create an object through the factory, and that object
// must report the numeric category type ID the table pairs with the code.
TEST(qxTolvaneJobSpecTest, RegisteredUnderTJOBAndTMOD) {
  const struct {
    const char* code;
    uint32_t value;
  } codes[] = {{"TJOB", 0x544A4F42u}, {"TMOD", 0x544D4F44u}};
  for (const auto& c : codes) {
    SCOPED_TRACE(c.code);
    // A zero-filled five-byte buffer gives CategoryCode a terminated copy of the four characters.
    char code[5] = {};
    std::copy(c.code, c.code + 4, code);
    const std::unique_ptr<qxXMLDataObject> object(qxXMLDataObject::CreateInstance(qxXMLDataObject::CategoryCode(code)));
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetDataCategoryTypeID().GetValue(), c.value);
  }
  // The numeric ID paired with TJOB, passed straight to CreateInstance, must yield a job spec
  // specifically.
  EXPECT_NE(dynamic_cast<qxTolvaneJobSpec*>(
                std::unique_ptr<qxXMLDataObject>(qxXMLDataObject::CreateInstance(0x544A4F42u)).get()),
            nullptr);
}

// The source is written with < escaped as &lt;, and an empty source writes an empty SourceCode
// element rather than omitting it.
TEST(qxTolvaneModuleSpecTest, SourceCodeRoundTrips) {
  struct Case {
    const char* source;
    const char* xml;
  };
  const Case cases[] = {
      {"def run():\n  return a < b\n", "<TolvaneModuleSpec><SourceCode>def run():\n  return a &lt; b\n"
                                       "</SourceCode></TolvaneModuleSpec>"},
      {"", "<TolvaneModuleSpec><SourceCode></SourceCode></TolvaneModuleSpec>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    qxTolvaneModuleSpec module;
    module.SetSourceCode(c.source);
    EXPECT_EQ(Written(module), c.xml);
    qxTolvaneModuleSpec read;
    read.SetSourceCode("old");
    EXPECT_EQ(read.ConvertFromXML(c.xml, "").GetValue(), OK);
    // An empty element has no text and leaves the field.
    EXPECT_EQ(read.GetSourceCode(), *c.source ? c.source : "old");
    // The copy comes from the written object, so the kept "old" text on the reader plays no part
    // in it.
    const std::unique_ptr<qxTolvaneModuleSpec> copy(module.CopyInstance());
    EXPECT_EQ(copy->GetSourceCode(), c.source);
  }
}

// A character XML cannot hold fails the save and leaves the output alone.
TEST(qxTolvaneModuleSpecTest, UnwritableSourceFailsTheSave) {
  qxTolvaneModuleSpec module;
  module.SetSourceCode(std::string("a\x02z"));
  std::string xml = "unchanged";
  EXPECT_EQ(module.ConvertToXML(xml, "").GetValue(), SAVE_FAILED);
  EXPECT_EQ(xml, "unchanged");
}

// A default user limit has all three limits NULL, written as 4294967295 under lower-case element
// names; reading that text sets every field back to NULL, clearing the 1 and 3 preset on the
// reader.
TEST(qxTolvaneUserLimitTest, NullValuesRoundTrip) {
  qxTolvaneUserLimit limit;
  const std::string xml = Written(limit);
  EXPECT_EQ(xml,
            "<TolvaneUserLimit><maxTransactions>4294967295</maxTransactions>"
            "<maxTransactionsPS>4294967295</maxTransactionsPS><maxConcurrentJobs>4294967295</maxConcurrentJobs>"
            "</TolvaneUserLimit>");
  qxTolvaneUserLimit read;
  read.SetMaxTransactions(qxTolvaneUserLimit::Limit(1));
  read.SetMaxConcurrentJobs(qxTolvaneUserLimit::Limit(3));
  EXPECT_EQ(read.ConvertFromXML(xml, "").GetValue(), OK);
  EXPECT_TRUE(read.GetMaxTransactions().IsNull());
  EXPECT_TRUE(read.GetMaxTransactionsPerSecond().IsNull());
  EXPECT_TRUE(read.GetMaxConcurrentJobs().IsNull());
}

// Only maxTransactions is in the text, so it alone changes, to 100, while the preset 2 and 3
// remain; the copy must then write the same document.
TEST(qxTolvaneUserLimitTest, MissingElementsLeaveTheirFields) {
  qxTolvaneUserLimit limit;
  limit.SetMaxTransactionsPerSecond(qxTolvaneUserLimit::Limit(2));
  limit.SetMaxConcurrentJobs(qxTolvaneUserLimit::Limit(3));
  EXPECT_EQ(limit.ConvertFromXML("<TolvaneUserLimit><maxTransactions>100</maxTransactions></TolvaneUserLimit>", "")
                .GetValue(),
            OK);
  EXPECT_EQ(limit.GetMaxTransactions().GetValue(), 100u);
  EXPECT_EQ(limit.GetMaxTransactionsPerSecond().GetValue(), 2u);
  EXPECT_EQ(limit.GetMaxConcurrentJobs().GetValue(), 3u);
  const std::unique_ptr<qxTolvaneUserLimit> copy(limit.CopyInstance());
  EXPECT_EQ(Written(*copy), Written(limit));
}

// Fixture from the test support header whose Logged returns the captured log entries.
class qxTolvaneConversionFailureTest : public qxTolvaneLogTest {};

// Three texts that are not well-formed documents each return BAD and log one ERR line from the
// object's own class, led by the caller's prefix, and the job's existing name stays as it was.
TEST_F(qxTolvaneConversionFailureTest, TextThatIsNoDocumentIsLoggedWithThePrefix) {
  qxTolvaneJobSpec job;
  job.SetAlgorithmSpecName("kept");
  qxTolvaneModuleSpec module;
  qxTolvaneUserLimit userLimit;
  EXPECT_EQ(job.ConvertFromXML("not xml", "J: ").GetValue(), BAD);
  EXPECT_EQ(module.ConvertFromXML("", "M: ").GetValue(), BAD);
  EXPECT_EQ(userLimit.ConvertFromXML("<a><b></a>", "U: ").GetValue(), BAD);
  EXPECT_EQ(job.GetAlgorithmSpecName(), "kept");
  std::vector<qxCapturedLogEntry> failures;
  // Entries from qxDOMErrorHandler and qxXMLDocument are dropped so only the objects' own messages
  // are compared, in order and word for word.
  for (const qxCapturedLogEntry& entry : Logged()) {
    if (entry.source != "qxDOMErrorHandler" && entry.source != "qxXMLDocument") failures.push_back(entry);
  }
  const std::vector<qxCapturedLogEntry> expected = {
      {"qxTolvaneJobSpec", ERR,
       "J: Failed to convert XML data to Tolvane Job Spec. Unable to create XML document from XML string"},
      {"qxTolvaneModuleSpec", ERR,
       "M: Failed to convert XML data to Tolvane Module Spec. Unable to create XML document from XML string"},
      {"qxTolvaneUserLimit", ERR,
       "U: Failed to convert XML data to tolvane user limit. Unable to create XML document from XML string"},
  };
  EXPECT_EQ(failures, expected);
}
