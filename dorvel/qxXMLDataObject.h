// qxXMLDataObject: the base of every XML-serialisable data object, the
// process-wide registry of prototypes keyed by four-character data category
// code (CreateInstance by code) and the conversion frame all of them share.
//
// Adding a data-object class:
//  1. Derive from qxXMLDataObject and implement ConvertFromXML, ConvertToXML,
//     GetDataCategoryTypeID (return CategoryCode("ABCD")), CreateInstance (a
//     new empty object) and CopyInstance (a new copy, typed as the derived
//     class); add IsValid where the class has one.
//  2. Registered classes declare `static bool _registered;` (protected) and
//     define it in qxXMLDataObjectRegistration.cpp, nowhere else, at the
//     class's place in the registration order listed there:
//       bool qxBrokerMap::_registered = _Register(new qxBrokerMap());
//     That file's definitions run in order while the library loads.
//  3. Convert through the frame, so every class fails the same way:
//       qxErrorEnum qxBrokerMap::ConvertFromXML(const std::string& xml, const std::string& logPrefix) {
//         return _ConvertFromXMLFrame(xml, logPrefix, "qxBrokerMap", "broker map",
//                                     [&](qxXMLElement& root) { ...read...; return qxErrorEnum(); });
//       }
//       qxErrorEnum qxBrokerMap::ConvertToXML(std::string& xml, const std::string& logPrefix) {
//         return _ConvertToXMLFrame("BrokerMap", xml, logPrefix, "qxBrokerMap",
//                                   [&](qxXMLElement& root) { ...root.AddChildValue(...)...; });
//       }
//     The reading frame logs logPrefix + "Failed to convert XML data to " +
//     objectWords + ". Unable to create XML document from XML string" when the
//     text does not load and returns QX_ERR_INVALID_PARAMETER; otherwise the
//     reader's own result. Other failure entries go through _LogError (the
//     class's own source name, the caller's prefix first).
//     The writing frame creates the document with the root name, runs the
//     writer (which adds nothing to an invalid root), and gives SaveToString's
//     result: QX_ERR_XML_SAVE_FAILED (xml unchanged) for a text XML 1.0 cannot
//     hold or for an exception of the tree while building (logged).
//  4. Add the sources to dorvel/CMakeLists.txt and the tests under tests/dorvel/.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "qxDorvelExport.h"
#include "qxErrorEnum.h"
#include "qxValueWrapper.h"
#include "qxXMLElement.h"

class QX_DORVEL_API qxXMLDataObject {
 public:
  // The category code: four ASCII characters, the first in the most
  // significant byte.
  using CategoryID = qxValueWrapper<uint32_t, -1, -2>;

  static constexpr uint32_t CategoryCode(const char (&code)[5]) {
    return (static_cast<uint32_t>(static_cast<unsigned char>(code[0])) << 24) |
           (static_cast<uint32_t>(static_cast<unsigned char>(code[1])) << 16) |
           (static_cast<uint32_t>(static_cast<unsigned char>(code[2])) << 8) |
           static_cast<uint32_t>(static_cast<unsigned char>(code[3]));
  }

  qxXMLDataObject() = default;
  qxXMLDataObject(const qxXMLDataObject&) = default;
  qxXMLDataObject& operator=(const qxXMLDataObject&) = default;
  virtual ~qxXMLDataObject();

  // Fills the object from the XML text; whether what it held is cleared
  // first is the class's own rule.
  virtual qxErrorEnum ConvertFromXML(const std::string& xml, const std::string& logPrefix) = 0;
  // Writes the object as an XML text into xml.
  virtual qxErrorEnum ConvertToXML(std::string& xml, const std::string& logPrefix) = 0;
  virtual CategoryID GetDataCategoryTypeID() const = 0;
  // A new empty object of the same class; the caller owns it.
  virtual qxXMLDataObject* CreateInstance() const = 0;
  // A new deep copy; the caller owns it.
  virtual qxXMLDataObject* CopyInstance() const = 0;

  // A new empty object of the class registered under the code, or null when
  // none is; the caller owns it.
  static qxXMLDataObject* CreateInstance(const CategoryID& categoryID);

 protected:
  // Takes ownership of the prototype. False (logged, prototype deleted, the
  // first one kept) when its code is already registered.
  static bool _Register(qxXMLDataObject* prototype);
  // Code to prototype (owned); built on first use, never destroyed.
  static std::map<uint32_t, qxXMLDataObject*>& _GetRegistry();

  // The reading frame (see the top of this file). source names the class's
  // source file in the log.
  static qxErrorEnum _ConvertFromXMLFrame(const std::string& xml, const std::string& logPrefix, const char* source,
                                          const std::string& objectWords,
                                          const std::function<qxErrorEnum(qxXMLElement& root)>& read);
  // The writing frame (see the top of this file).
  static qxErrorEnum _ConvertToXMLFrame(const std::string& rootName, std::string& xml, const std::string& logPrefix,
                                        const char* source, const std::function<void(qxXMLElement& root)>& write);
  // The reading frame's failure entry for a text that does not load:
  // logPrefix + "Failed to convert XML data to " + objectWords +
  // ". Unable to create XML document from XML string".
  static void _LogConversionFailure(const char* source, const std::string& logPrefix, const std::string& objectWords);
  // One Error-level entry: logPrefix followed at once by message.
  static void _LogError(const char* source, const std::string& logPrefix, const std::string& message);
};
