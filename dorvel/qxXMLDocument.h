// qxXMLDocument: one XML document over the Xerces-C load-and-save parser: it
// loads from files and strings, or creates an empty tree with a root element,
// hands out the root element (qxXMLElement) and saves the tree as compact
// UTF-8 without declaration or byte-order mark. Results are qxErrorEnum codes
// (0 is success). Loads refuse a document type declaration, so no input can
// make the parser read another file or open a connection.
#pragma once

#include <xercesc/util/XercesDefs.hpp>

#include <memory>
#include <string>

#include "qxDorvelExport.h"
#include "qxErrorEnum.h"
#include "qxXMLElement.h"

XERCES_CPP_NAMESPACE_BEGIN
class DOMDocument;
class DOMElement;
class DOMImplementation;
class DOMLSParser;
class DOMLSSerializer;
XERCES_CPP_NAMESPACE_END

class qxDOMErrorHandler;

class QX_DORVEL_API qxXMLDocument {
 public:
  qxXMLDocument();
  virtual ~qxXMLDocument();
  // A copy would share the parser, the handler and the tree.
  qxXMLDocument(const qxXMLDocument&) = delete;
  qxXMLDocument& operator=(const qxXMLDocument&) = delete;

  // Loads the file (UTF-8 name, or wide name). QX_ERR_XML_FILE_NOT_FOUND when
  // no tree results (the file cannot be opened), QX_ERR_XML_READ_FAILED for
  // any problem the parser reports, warnings included.
  [[nodiscard]] qxErrorEnum LoadFromFile(const std::string& path);
  [[nodiscard]] qxErrorEnum LoadFromFile(const std::wstring& path);
  // Loads the bytes of xml; QX_ERR_XML_READ_FAILED for any problem.
  [[nodiscard]] qxErrorEnum LoadFromString(const std::string& xml);
  // Reads the whole file into xml, then loads it as LoadFromString does.
  // QX_ERR_CSV_FILE_READ_ERROR (xml empty) when the file cannot be read.
  [[nodiscard]] qxErrorEnum LoadFromFileViaString(const std::string& path, std::string& xml);

  // Creates an empty tree whose root element is rootName.
  // QX_ERR_XML_DOCUMENT_ALREADY_CREATED while a tree is held,
  // QX_ERR_XML_DOCUMENT_CREATION_FAILED when no tree results (an invalid
  // name included; logged).
  [[nodiscard]] qxErrorEnum CreateDocument(const std::string& rootName);

  // Save the root element with all its content. QX_ERR_XML_DOCUMENT_NOT_CREATED
  // without a tree; QX_ERR_XML_SAVE_FAILED (logged) when the tree holds a text
  // that XML 1.0 cannot hold (a narrow text that is not UTF-8 or holds a NUL
  // byte included), the serializer fails or the file cannot be written; the
  // string or file is then left as it was.
  [[nodiscard]] qxErrorEnum SaveToFile(const std::string& path);
  [[nodiscard]] qxErrorEnum SaveToFile(const std::wstring& path);
  [[nodiscard]] qxErrorEnum SaveToString(std::string& xml);
  // SaveToString into xml, then SaveToFileViaExistingString.
  [[nodiscard]] qxErrorEnum SaveToFileViaString(const std::string& path, std::string& xml);
  // Writes xml to the file as it is (UTF-8); the tree is not used.
  // QX_ERR_XML_SAVE_FAILED (logged) when xml is not UTF-8 or holds a NUL
  // byte (the file is then left as it was) or the file cannot be written.
  [[nodiscard]] qxErrorEnum SaveToFileViaExistingString(const std::string& path, const std::string& xml);

  // The root element, without a child cursor; invalid when there is none.
  qxXMLElement GetRootElement() { return qxXMLElement(_root); }

 private:
  // Parses bytes named systemID; logName is the path or the input text as
  // the failure entries show it.
  qxErrorEnum _Parse(const std::string& bytes, const std::string& systemID, const std::string& logName,
                     bool fromFile);
  qxErrorEnum _LoadFile(const std::string& path, const std::string& logPath);
  // Serialises the root element into utf8; target names the destination in
  // the failure entries.
  qxErrorEnum _Serialise(std::string& utf8, const std::string& target);
  qxErrorEnum _CreateDOMSerialiser(xercesc::DOMLSSerializer*& serializer);
  qxErrorEnum _SaveFile(const std::string& path, const std::string& logPath);
  qxErrorEnum _WriteFile(const std::string& path, const std::string& logPath, const std::string& utf8);
  void _ReleaseTrees();

  std::unique_ptr<qxDOMErrorHandler> _errorHandler;
  xercesc::DOMImplementation* _implementation;  // not owned
  xercesc::DOMLSParser* _parser;                // owned; owns every tree it built
  xercesc::DOMDocument* _document;              // owned by the parser, or by this when _ownsTree
  xercesc::DOMElement* _root;
  bool _ownsTree;
};
