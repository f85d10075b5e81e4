/*
 * Keeps a process-wide map from category code to an owned prototype object. _Register fills it
 * while the library loads, and the static CreateInstance reads it, asking the matching prototype
 * for a new empty object. The reading frame loads the text into a qxXMLDocument and hands the root
 * to the class's reader. The writing frame creates a document, runs the writer under exception
 * handlers and saves the result to a string. Failures are logged at Error level through _LogError,
 * with the caller's prefix first.
 */
#include "qxXMLDataObject.h"

#include <xercesc/dom/DOMException.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/XMLException.hpp>

#include "qxDataEnums.h"
#include "qxLog.h"
#include "qxStringHelper.h"
#include "qxXMLDocument.h"
#include "qxXMLTranscoder.h"

using namespace xercesc;

namespace {

const char* const SOURCE = "qxXMLDataObject";

// The code's name in the duplicate entry: the wrapper's state, a data
// category token, or the code's four characters.
std::string CodeName(uint32_t key) {
  const qxXMLDataObject::CategoryID id(key);
  if (!id.IsValid()) return id.GetAsLogString();
  const qxDataCategoryEnum category(static_cast<qxEnumValue>(key));
  if (!category.IsUndefined()) return category.GetShortDescription();
  std::string name;
  // Bytes are read from the most significant down, matching CategoryCode, and a NUL byte ends the
  // name. Trailing spaces are trimmed, so a code of "AB" followed by two spaces logs as "AB".
  for (int shift = 24; shift >= 0; shift -= 8) {
    const char c = static_cast<char>((key >> shift) & 0xFF);
    if (c == '\0') break;
    name.push_back(c);
  }
  return qxStringHelper::GetRightTrimmed(name);
}

}  // namespace

qxXMLDataObject::~qxXMLDataObject() = default;

std::map<uint32_t, qxXMLDataObject*>& qxXMLDataObject::_GetRegistry() {
  // A function-local static is built on its first call, so registrations running during static
  // initialisation find it ready. Because it is heap-allocated and never deleted, it stays usable
  // by code that runs at exit.
  static auto* registry = new std::map<uint32_t, qxXMLDataObject*>();
  return *registry;
}

bool qxXMLDataObject::_Register(qxXMLDataObject* prototype) {
  if (prototype == nullptr) return false;
  const uint32_t key = prototype->GetDataCategoryTypeID().GetValue();
  std::map<uint32_t, qxXMLDataObject*>& registry = _GetRegistry();
  if (registry.emplace(key, prototype).second) return true;
  const qxLogLevelEnum level(QX_LOG_LEVEL_ERR);
  if (qxLogManager::ShouldLog(level)) {
    qxLog(level, SOURCE, __LINE__) << "Attempt to register duplicate qxXMLDataObject object instance for category ID: "
                                   << CodeName(key) << " (" << CategoryID(key) << ")" << qxLog::qxLogTerminator();
  }
  // Ownership passed in with the call, so the rejected prototype is deleted here, and the class's
  // _registered flag becomes false.
  delete prototype;
  return false;
}

qxXMLDataObject* qxXMLDataObject::CreateInstance(const CategoryID& categoryID) {
  const std::map<uint32_t, qxXMLDataObject*>& registry = _GetRegistry();
  const auto found = registry.find(categoryID.GetValue());
  // The new object comes from the prototype's virtual CreateInstance, so it has the registered
  // derived class.
  return found == registry.end() ? nullptr : found->second->CreateInstance();
}

void qxXMLDataObject::_LogError(const char* source, const std::string& logPrefix, const std::string& message) {
  const qxLogLevelEnum level(QX_LOG_LEVEL_ERR);
  if (qxLogManager::ShouldLog(level)) {
    qxLog(level, source, __LINE__) << logPrefix << message << qxLog::qxLogTerminator();
  }
}

void qxXMLDataObject::_LogConversionFailure(const char* source, const std::string& logPrefix,
                                            const std::string& objectWords) {
  _LogError(source, logPrefix,
            "Failed to convert XML data to " + objectWords + ". Unable to create XML document from XML string");
}

qxErrorEnum qxXMLDataObject::_ConvertFromXMLFrame(const std::string& xml, const std::string& logPrefix,
                                                  const char* source, const std::string& objectWords,
                                                  const std::function<qxErrorEnum(qxXMLElement& root)>& read) {
  qxXMLDocument document;
  if (!document.LoadFromString(xml).IsOK()) {
    _LogConversionFailure(source, logPrefix, objectWords);
    return qxErrorEnum(QX_ERR_INVALID_PARAMETER);
  }
  qxXMLElement root = document.GetRootElement();
  // The reader's result passes through unchanged, and the frame logs nothing on this path.
  return read(root);
}

qxErrorEnum qxXMLDataObject::_ConvertToXMLFrame(const std::string& rootName, std::string& xml,
                                                const std::string& logPrefix, const char* source,
                                                const std::function<void(qxXMLElement& root)>& write) {
  qxXMLDocument document;
  (void)document.CreateDocument(rootName);
  // If CreateDocument failed, this root is invalid: the writer adds nothing and SaveToString then
  // reports QX_ERR_XML_DOCUMENT_NOT_CREATED.
  qxXMLElement root = document.GetRootElement();
  // The tree refuses names that are no XML names with an exception; the
  // document is then incomplete and is not written.
  try {
    write(root);
  } catch (const DOMException& e) {
    _LogError(source, logPrefix,
              "Failed to build XML document " + rootName + ". DOMException code is:  " +
                  qxStringHelper::GetAsString(static_cast<int16_t>(e.code)) + ". Message is: " +
                  StrX(e.getMessage()).str());
    return qxErrorEnum(QX_ERR_XML_SAVE_FAILED);
  } catch (const XMLException& e) {
    _LogError(source, logPrefix,
              "Failed to build XML document " + rootName + ". Exception message is: " + StrX(e.getMessage()).str());
    return qxErrorEnum(QX_ERR_XML_SAVE_FAILED);
  } catch (const OutOfMemoryException&) {
    _LogError(source, logPrefix, "Failed to build XML document " + rootName + ". Out of memory");
    return qxErrorEnum(QX_ERR_XML_SAVE_FAILED);
  }
  // Reached only when the writer finished without an exception; xml is assigned only when saving
  // succeeds.
  return document.SaveToString(xml);
}
