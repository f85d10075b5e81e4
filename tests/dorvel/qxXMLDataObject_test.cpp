/*
 * Tests the registry of XML data classes and the shared conversion frame behind them. The registry
 * maps a four-character category code, packed into a 32-bit value by CategoryCode, to a prototype.
 * CreateInstance clones the prototype for a known code and returns null for any other, and
 * CopyInstance copies an object of the same class. The Impostor subclass reaches the protected
 * _Register to show that a second prototype for a taken code is deleted and logged while the first
 * one stays. Further tests drive each class's ConvertFromXML with text that is not XML, and
 * ConvertToXML with texts the save refuses, checking result codes and captured log entries.
 */
#include "qxXMLDataObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "qxAlgoIDMappingList.h"
#include "qxBrokerMap.h"
#include "qxCapturedLogDevice.h"
#include "qxKorvanePriceUsageStatistics.h"
#include "qxMICDefinitionList.h"
#include "qxTolvaneModuleSpec.h"
#include "qxUserTextList.h"

namespace {

using CategoryID = qxXMLDataObject::CategoryID;

// Every registered class by its code.
struct Registered {
  // code holds the four characters, value the number CategoryCode must give for them, and type the
  // class CreateInstance must build.
  const char* code;
  uint32_t value;
  const std::type_info& type;
};
// Only these three codes are expected to produce an instance; the price statistics code is checked
// separately as one without a prototype.
const Registered REGISTERED[] = {
    {"ALID", 0x414C4944u, typeid(qxAlgoIDMappingList)},
    {"BROK", 0x42524F4Bu, typeid(qxBrokerMap)},
    {"URTL", 0x5552544Cu, typeid(qxUserTextList)},
};

TEST(qxXMLDataObject, CreateInstanceByEveryRegisteredCode) {
  for (const Registered& r : REGISTERED) {
    SCOPED_TRACE(r.code);
    // The four characters plus a terminating NUL are passed as a brace list, and the packed value
    // must equal the table's number.
    EXPECT_EQ(qxXMLDataObject::CategoryCode({r.code[0], r.code[1], r.code[2], r.code[3], '\0'}), r.value);
    std::unique_ptr<qxXMLDataObject> object(qxXMLDataObject::CreateInstance(CategoryID(r.value)));
    ASSERT_NE(object, nullptr);
    const qxXMLDataObject& made = *object;  // typeid of a plain reference: no call inside it
    // typeid on the reference yields the dynamic type, so this checks the exact class that was
    // cloned, not just the base.
    EXPECT_EQ(typeid(made), r.type);
    // The new object must report the same code it was created from.
    EXPECT_EQ(object->GetDataCategoryTypeID().GetValue(), r.value);
    // A copy must keep the dynamic class too; the returned object is owned here by the unique_ptr.
    std::unique_ptr<qxXMLDataObject> copy(object->CopyInstance());
    ASSERT_NE(copy, nullptr);
    const qxXMLDataObject& copied = *copy;
    EXPECT_EQ(typeid(copied), r.type);
  }
  // The price usage statistics answer their code but register no prototype.
  EXPECT_EQ(qxKorvanePriceUsageStatistics().GetDataCategoryTypeID().GetValue(), 0x4B505553u);
  // None of these ids may find a prototype: the statistics code, zero, a default-constructed id, a
  // large value, and a code that differs from the broker code only in its last byte.
  for (const CategoryID id : {CategoryID(0x4B505553u), CategoryID(0u), CategoryID(), CategoryID(4294967294u),
                              CategoryID(0x42524F4Cu)}) {
    // GetAsLogString labels each id in the failure trace.
    SCOPED_TRACE(id.GetAsLogString());
    EXPECT_EQ(qxXMLDataObject::CreateInstance(id), nullptr);
  }
}

// A prototype that claims a code already taken, and counts its deletions.
class Impostor : public qxXMLDataObject {
 public:
  // The code is stored, so one class can claim any category.
  explicit Impostor(uint32_t code) : _code(code) {}
  // Counting deletions lets the duplicate test see that a refused prototype is destroyed.
  ~Impostor() override { ++deleted; }
  // Both conversions return a default-constructed qxErrorEnum without touching their arguments.
  qxErrorEnum ConvertFromXML(const std::string&, const std::string&) override { return qxErrorEnum(); }
  qxErrorEnum ConvertToXML(std::string&, const std::string&) override { return qxErrorEnum(); }
  CategoryID GetDataCategoryTypeID() const override { return _code; }
  // Both CreateInstance and CopyInstance keep the stored code, so clones claim the same category.
  qxXMLDataObject* CreateInstance() const override { return new Impostor(_code); }
  Impostor* CopyInstance() const override { return new Impostor(*this); }
  // Exposes the protected _Register so a test can hand it a prototype; when it is refused, the
  // prototype is deleted, as the duplicate test counts.
  static bool Register(Impostor* prototype) { return _Register(prototype); }
  static int deleted;

 private:
  uint32_t _code;
};
// Static counter shared by every Impostor and its subclasses; the test that reads it resets it
// first.
int Impostor::deleted = 0;

// The fixture inherits log capture; the loops below expect each call to Logged() to return only
// the entries written since the previous call.
class qxXMLDataObjectTest : public qxCapturedLogTest {};

TEST_F(qxXMLDataObjectTest, DuplicateRegistrationKeepsTheFirstPrototype) {
  // Reset first, because the counter is static and outlives earlier tests.
  Impostor::deleted = 0;
  // 0x42524F4B is the broker map's code from the table above, so a prototype already holds it and
  // this one must be refused.
  EXPECT_FALSE(Impostor::Register(new Impostor(0x42524F4Bu)));
  EXPECT_EQ(Impostor::deleted, 1);
  // The message shows the code both as four characters and as its decimal value.
  const std::vector<qxCapturedLogEntry> expected = {
      {"qxXMLDataObject", ERR,
       "Attempt to register duplicate qxXMLDataObject object instance for category ID: BROK (1112690507)"}};
  EXPECT_EQ(Logged(), expected);
  // Creation still yields a qxBrokerMap, so the first prototype was kept.
  std::unique_ptr<qxXMLDataObject> object(qxXMLDataObject::CreateInstance(CategoryID(0x42524F4Bu)));
  ASSERT_NE(object, nullptr);
  const qxXMLDataObject& made = *object;
  EXPECT_EQ(typeid(made), typeid(qxBrokerMap));
}

// Every class fails the same way on a text that is not XML.
TEST_F(qxXMLDataObjectTest, TextThatIsNotXMLFailsEveryClassWithItsOwnEntry) {
  // Each case owns its object and names the log source and the words its failure message must
  // contain.
  struct Case {
    std::unique_ptr<qxXMLDataObject> object;
    const char* source;
    const char* words;
  };
  Case cases[] = {
      {std::make_unique<qxAlgoIDMappingList>(), "qxAlgoIDMappingList", "algo mapping list"},
      {std::make_unique<qxBrokerMap>(), "qxBrokerMap", "broker map"},
      {std::make_unique<qxUserTextList>(), "qxUserTextList", "user text history list"},
      {std::make_unique<qxKorvanePriceUsageStatistics>(), "qxKorvanePriceUsageStatistics", "price usage statistics"},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.source);
    // An empty text, plain text, an unclosed element and mismatched tags must each fail the parse.
    for (const char* xml : {"", "not xml", "<A>", "<A></B>"}) {
      SCOPED_TRACE(xml);
      // Every class returns 1000002 here, and the prefix passed in must lead the logged message.
      EXPECT_EQ(c.object->ConvertFromXML(xml, "prefix: ").GetValue(), 1000002u);
      const std::vector<qxCapturedLogEntry> logged = Logged();
      // Only the last entry is compared, since the parse may log others before the class's own
      // entry.
      ASSERT_FALSE(logged.empty());
      EXPECT_EQ(logged.back(), (qxCapturedLogEntry{c.source, ERR,
                                              std::string("prefix: Failed to convert XML data to ") + c.words +
                                                  ". Unable to create XML document from XML string"}));
    }
  }
}

// A writer whose element name the tree refuses: the frame catches the tree's
// exception and the conversion fails without output.
class BadNameWriter : public Impostor {
 public:
  // Code 0 has no prototype in the registry; this writer is only used directly.
  BadNameWriter() : Impostor(0) {}
  qxErrorEnum ConvertToXML(std::string& xml, const std::string& logPrefix) override {
    // _ConvertToXMLFrame makes a document with the given root, runs the lambda to fill it and
    // writes the result to xml; an exception from the tree inside the lambda becomes a failed
    // result.
    return _ConvertToXMLFrame("Root", xml, logPrefix, "BadNameWriter", [](qxXMLElement& root) {
      (void)root.AddChildValue("Good", "1");
      (void)root.AddChildValue("bad name", "2");
    });
  }
};

TEST_F(qxXMLDataObjectTest, TreeExceptionsWhileWritingGiveSaveFailed) {
  BadNameWriter writer;
  std::string xml = "untouched";
  // The second child's name holds a space, which the tree refuses; the frame returns 1007001
  // instead of letting the exception escape.
  EXPECT_EQ(writer.ConvertToXML(xml, "p: ").GetValue(), 1007001u);
  // xml keeps its old value, so the caller sees no partial output.
  EXPECT_EQ(xml, "untouched");
  const std::vector<qxCapturedLogEntry> logged = Logged();
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0].source, "BadNameWriter");
  // rfind at position 0 tests that the text starts with this prefix; whatever follows may vary.
  EXPECT_EQ(logged[0].text.rfind("p: Failed to build XML document Root. DOMException code is:  5", 0), 0u)
      << logged[0].text;
}

// A narrow text that is not UTF-8 or holds a NUL byte fails the conversion
// as the save refuses it, whichever kind of text the object writes it as;
// the same object with UTF-8 in its place converts.
TEST_F(qxXMLDataObjectTest, NarrowTextsThatAreNotUTF8OrHoldANulByteFailTheConversion) {
  // Each case builds an object that puts the given text in one kind of XML place: attribute,
  // CDATA, element text, element name or module source.
  struct Case {
    const char* name;
    std::function<std::unique_ptr<qxXMLDataObject>(const std::string&)> make;
  } cases[] = {
      {"broker name (attribute)",
       [](const std::string& text) {
         auto map = std::make_unique<qxBrokerMap>();
         map->SetBrokerIDAndName(qxBrokerMap::BrokerID(7), text);
         return std::unique_ptr<qxXMLDataObject>(std::move(map));
       }},
      {"user text (CDATA section)",
       [](const std::string& text) {
         auto list = std::make_unique<qxUserTextList>();
         list->AddUserTextEntry(text);
         return std::unique_ptr<qxXMLDataObject>(std::move(list));
       }},
      {"MIC comment (element text)",
       [](const std::string& text) {
         auto list = std::make_unique<qxMICDefinitionList>();
         auto definition = std::make_unique<qxMICDefinition>();
         definition->SetMIC("XLON");
         definition->SetComments(text);
         // Released into the map's raw pointer slot, so the unique_ptr no longer deletes it.
         list->GetMICDefinitions()["XLON"] = definition.release();
         return std::unique_ptr<qxXMLDataObject>(std::move(list));
       }},
      {"MIC key (element name)",
       [](const std::string& text) {
         auto list = std::make_unique<qxMICDefinitionList>();
         auto definition = std::make_unique<qxMICDefinition>();
         definition->SetMIC(text);
         // The same text serves as both the MIC and the map key.
         list->GetMICDefinitions()[text] = definition.release();
         return std::unique_ptr<qxXMLDataObject>(std::move(list));
       }},
      {"module source (element text)",
       [](const std::string& text) {
         auto module = std::make_unique<qxTolvaneModuleSpec>();
         module->SetSourceCode(text);
         return std::unique_ptr<qxXMLDataObject>(std::move(module));
       }},
  };
  // A high byte followed by plain ASCII, a sequence cut short, and a NUL in the middle; the
  // explicit length keeps the NUL in the std::string.
  const std::string bad[] = {"B\xE9rse", "\xE2\x82", std::string("a\0b", 3)};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const std::string& text : bad) {
      SCOPED_TRACE(testing::PrintToString(text));
      std::string xml = "untouched";
      // c.make builds a fresh object for every text, so no earlier failure carries over.
      EXPECT_EQ(c.make(text)->ConvertToXML(xml, "p: ").GetValue(), 1007001u);
      EXPECT_EQ(xml, "untouched");
      size_t errors = 0;
      // Exactly one error entry per failing save; entries of other levels are not counted.
      for (const qxCapturedLogEntry& entry : Logged()) errors += entry.level == ERR ? 1 : 0;
      EXPECT_EQ(errors, 1u);
    }
    std::string xml;
    // The same places filled with well-formed UTF-8 must convert, and the output must keep those
    // bytes unchanged.
    EXPECT_TRUE(c.make("B\xC3\xB6rse")->ConvertToXML(xml, "p: ").IsOK());
    EXPECT_NE(xml.find("B\xC3\xB6rse"), std::string::npos) << xml;
    (void)Logged();
  }
}

}  // namespace
