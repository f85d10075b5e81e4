// Dorvel's data objects read from any text: every registered class (through
// its category code), the price usage statistics, the Tolvane user limit, and
// the Tolvane limit and parameter definition from a document's root element.
// What reads without error writes a document that reads again and writes the
// same text (a fixed point of writing and reading).
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "qxFuzz.h"
#include "qxKorvanePriceUsageStatistics.h"
#include "qxTolvaneLimit.h"
#include "qxTolvaneParameterDefinition.h"
#include "qxTolvaneUserLimit.h"
#include "qxXMLDataObject.h"
#include "qxXMLDocument.h"

namespace {

// The registry is the base's to keep; the codes are read through this.
struct Registry : qxXMLDataObject {
  static std::vector<uint32_t> Codes() {
    std::vector<uint32_t> codes;
    for (const auto& entry : _GetRegistry()) codes.push_back(entry.first);
    return codes;
  }
};

// Converts text into a fresh object and back; on success the written text
// must read into another fresh object that writes it again unchanged.
template <typename MakeT, typename ReadT, typename WriteT>
void RoundTrip(const std::string& text, MakeT make, ReadT read, WriteT write) {
  auto first = make();
  if (!read(*first, text)) return;
  std::string written;
  if (!write(*first, written)) return;  // a text XML 1.0 cannot hold
  auto second = make();
  QX_FUZZ_CHECK(read(*second, written));
  std::string again;
  QX_FUZZ_CHECK(write(*second, again));
  QX_FUZZ_CHECK(again == written);
}

// The element forms: the root element of the text is read; written into a
// new document with the same root name.
template <typename T>
void ElementRoundTrip(const std::string& text) {
  const auto read = [](T& object, const std::string& xml) {
    qxXMLDocument document;
    if (!document.LoadFromString(xml).IsOK()) return false;
    qxXMLElement root = document.GetRootElement();
    return object.ConvertFromXML(root).IsOK();
  };
  const auto write = [](T& object, std::string& xml) {
    qxXMLDocument document;
    if (!document.CreateDocument("Root").IsOK()) return false;
    qxXMLElement root = document.GetRootElement();
    if (!object.ConvertToXML(root).IsOK()) return false;
    return document.SaveToString(xml).IsOK();
  };
  RoundTrip(text, [] { return std::make_unique<T>(); }, read, write);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ::setenv("KVX_LOG_TO_CONSOLE", "NO", 1);
  ::setenv("KVX_LOG_FORCE_FLUSH", "TRUE", 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  static const std::vector<uint32_t> codes = Registry::Codes();
  const std::string text = qxFuzzText(data + 1, size - 1);
  const size_t choice = data[0] % (codes.size() + 4);

  const auto readObject = [](qxXMLDataObject& object, const std::string& xml) {
    return object.ConvertFromXML(xml, "fuzz: ").IsOK();
  };
  const auto writeObject = [](qxXMLDataObject& object, std::string& xml) {
    return object.ConvertToXML(xml, "fuzz: ").IsOK();
  };
  if (choice < codes.size()) {
    const uint32_t code = codes[choice];
    RoundTrip(
        text,
        [code] {
          std::unique_ptr<qxXMLDataObject> object(qxXMLDataObject::CreateInstance(qxXMLDataObject::CategoryID(code)));
          QX_FUZZ_CHECK(object != nullptr && object->GetDataCategoryTypeID().GetValue() == code);
          return object;
        },
        readObject, writeObject);
    return 0;
  }
  switch (choice - codes.size()) {
    case 0:
      RoundTrip(text, [] { return std::make_unique<qxKorvanePriceUsageStatistics>(); }, readObject, writeObject);
      break;
    case 1:
      RoundTrip(
          text, [] { return std::make_unique<qxTolvaneUserLimit>(); },
          [](qxTolvaneUserLimit& limit, const std::string& xml) { return limit.ConvertFromXML(xml, "fuzz: ").IsOK(); },
          [](qxTolvaneUserLimit& limit, std::string& xml) { return limit.ConvertToXML(xml, "fuzz: ").IsOK(); });
      break;
    case 2:
      ElementRoundTrip<qxTolvaneLimit>(text);
      break;
    default:
      ElementRoundTrip<qxTolvaneParameterDefinition>(text);
      break;
  }
  return 0;
}
