/*
 * Wraps a Xerces DOM tree for loading XML from strings or files, and for creating documents and
 * saving them as UTF-8. The constructor obtains an LS implementation and a configured parser. A
 * load releases the current tree, parses into a tree the parser owns and records its root, while
 * CreateDocument builds a tree this object owns and releases itself. Saving first scans the tree
 * for characters XML 1.0 cannot hold, then serialises the root into memory and hands the bytes to
 * a string or a file. Failures are logged at Error level and returned as qxErrorEnum codes; the
 * shared error handler collects parse errors and is reset before each parse.
 */
#include "qxXMLDocument.h"

#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufFormatTarget.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/Wrapper4InputSource.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUniDefs.hpp>

#include <cstdio>

#include "qxDOMErrorHandler.h"
#include "qxLog.h"
#include "qxWideName.h"
#include "qxXMLFileSystem.h"
#include "qxXMLSession.h"
#include "qxXMLTranscoder.h"

using namespace xercesc;

namespace {

const char* const SOURCE = "qxXMLDocument";
// These are feature strings for DOMImplementationRegistry and the output encoding, as
// null-terminated UTF-16 arrays: "LS" asks for an implementation that can load and save, and
// "Core" asks for one that creates documents.
const XMLCh LS[] = {chLatin_L, chLatin_S, chNull};
const XMLCh CORE[] = {chLatin_C, chLatin_o, chLatin_r, chLatin_e, chNull};
const XMLCh UTF8[] = {chLatin_U, chLatin_T, chLatin_F, chDash, chDigit_8, chNull};

// How much of a failed input string a log entry shows.
const size_t LOGGED_INPUT_LIMIT = 256;

// Callers test this before building a message, so no string work is done when Error entries are
// filtered out.
bool ErrorLogging() { return qxLogManager::ShouldLog(qxLogLevelEnum(QX_LOG_LEVEL_ERR)); }

void LogError(const std::string& text) {
  if (ErrorLogging()) qxLog(qxLogLevelEnum(QX_LOG_LEVEL_ERR), SOURCE, __LINE__) << text << qxLog::qxLogTerminator();
}

// The first LOGGED_INPUT_LIMIT bytes, cut back to a whole UTF-8 character.
std::string LoggedInput(const std::string& xml) {
  if (xml.size() <= LOGGED_INPUT_LIMIT) return xml;
  size_t end = LOGGED_INPUT_LIMIT;
  while (end > 0 && (static_cast<unsigned char>(xml[end]) & 0xC0) == 0x80) --end;
  return xml.substr(0, end);
}

void LogDOMException(const DOMException& e, const std::string& headline) {
  if (!ErrorLogging()) return;
  LogError(headline + "DOMException code is:  " + qxStringHelper::GetAsString(static_cast<int16_t>(e.code)));
  // The buffer holds 2048 units and the call may fill 2047, which leaves room for the terminating
  // NUL.
  XMLCh message[2048];
  if (DOMImplementation::loadDOMExceptionMsg(e.code, message, 2047)) {
    LogError("Message is: " + StrX(message).str());
  }
}

// The parser's settings. Beyond the tree's own options, nothing outside the
// input is ever read: a document type declaration fails the load, and
// neither external DTDs nor external entities are resolved.
void Configure(DOMConfiguration* config, DOMErrorHandler* handler) {
  config->setParameter(XMLUni::fgDOMNamespaces, false);
  config->setParameter(XMLUni::fgXercesSchema, false);
  config->setParameter(XMLUni::fgXercesSchemaFullChecking, false);
  config->setParameter(XMLUni::fgDOMValidateIfSchema, true);
  config->setParameter(XMLUni::fgDOMDatatypeNormalization, true);
  // Parse errors go to this handler rather than being thrown, and _Parse reads its recorded error
  // after each parse.
  config->setParameter(XMLUni::fgDOMErrorHandler, handler);
  config->setParameter(XMLUni::fgDOMDisallowDoctype, true);
  config->setParameter(XMLUni::fgXercesLoadExternalDTD, false);
  config->setParameter(XMLUni::fgXercesDisableDefaultEntityResolution, true);
}

// The first character of the tree under node that XML 1.0 cannot hold, in
// texts, CDATA sections, comments, processing instructions and attributes.
bool FindUnwritableCharacter(const DOMNode* top, XMLCh& bad) {
  const DOMNode* node = top;
  while (node != nullptr) {
    switch (node->getNodeType()) {
      case DOMNode::ELEMENT_NODE: {
        const DOMNamedNodeMap* attributes = node->getAttributes();
        const XMLSize_t count = attributes == nullptr ? 0 : attributes->getLength();
        for (XMLSize_t i = 0; i < count; ++i) {
          if (!qxXMLTranscoder::IsXMLText(attributes->item(i)->getNodeValue(), bad)) return true;
        }
        break;
      }
      case DOMNode::TEXT_NODE:
      case DOMNode::CDATA_SECTION_NODE:
      case DOMNode::COMMENT_NODE:
      case DOMNode::PROCESSING_INSTRUCTION_NODE:
        if (!qxXMLTranscoder::IsXMLText(node->getNodeValue(), bad)) return true;
        break;
      default:
        break;
    }
    // Depth first, without recursion.
    if (const DOMNode* child = node->getFirstChild()) {
      node = child;
      continue;
    }
    while (node != top && node->getNextSibling() == nullptr) node = node->getParentNode();
    node = node == top ? nullptr : node->getNextSibling();
  }
  return false;
}

std::string CodeUnitText(XMLCh c) {
  char text[16];
  // For example, 0xFFFE prints as "U+FFFE", and 16 bytes hold any XMLCh written in this form.
  std::snprintf(text, sizeof(text), "U+%04X", static_cast<unsigned>(c));
  return text;
}

// Why a narrow text cannot be written, from its first offending byte.
std::string BadByteReason(const std::string& subject, unsigned char byte) {
  // NUL is valid UTF-8 but cannot appear in an XML 1.0 document, so it gets its own wording. Any
  // other byte is named in hex, for example "byte 0xFF".
  if (byte == 0) return subject + " holds a NUL byte, which XML 1.0 cannot represent";
  char text[8];
  std::snprintf(text, sizeof(text), "0x%02X", static_cast<unsigned>(byte));
  return subject + " is not UTF-8 (byte " + text + ")";
}

// Why the tree cannot be written, from its first unwritable code unit: a
// byte mark stands for a narrow text's byte, and naming the surrogate would
// mislead.
std::string UnwritableReason(XMLCh bad) {
  unsigned char byte = 0;
  if (qxXMLTranscoder::IsByteMark(bad, byte)) return BadByteReason("A text of the document", byte);
  return "The document holds the character " + CodeUnitText(bad) + ", which XML 1.0 cannot represent";
}

}  // namespace

qxXMLDocument::qxXMLDocument()
    : _errorHandler(new qxDOMErrorHandler()),
      _implementation(nullptr),
      _parser(nullptr),
      _document(nullptr),
      _root(nullptr),
      _ownsTree(false) {
  // Without an initialised XML session every member stays null: loads then fail with
  // QX_ERR_XML_READ_FAILED, and CreateDocument refuses to run.
  if (!qxXMLSession::IsInitialised()) return;
  _implementation = DOMImplementationRegistry::getDOMImplementation(LS);
  if (_implementation == nullptr) return;
  _parser = static_cast<DOMImplementationLS*>(_implementation)
                ->createLSParser(DOMImplementationLS::MODE_SYNCHRONOUS, nullptr);
  // The handler is owned through _errorHandler and shared with the parser and with each
  // serializer, so it has to outlive both.
  if (DOMConfiguration* config = _parser->getDomConfig()) Configure(config, _errorHandler.get());
}

qxXMLDocument::~qxXMLDocument() {
  // A parser-owned tree goes with the parser, so only a created tree is released here, before the
  // parser itself.
  if (_ownsTree && _document != nullptr) _document->release();
  if (_parser != nullptr) _parser->release();
}

void qxXMLDocument::_ReleaseTrees() {
  // A tree this document created is its own to release; the parser's go
  // with its pool.
  if (_ownsTree && _document != nullptr) _document->release();
  // This releases every tree the parser has built, including the current one, which is why
  // _document and _root are cleared alongside.
  if (_parser != nullptr) _parser->resetDocumentPool();
  _document = nullptr;
  _root = nullptr;
  _ownsTree = false;
}

// ---- Loading ----------------------------------------------------------------------

qxErrorEnum qxXMLDocument::_Parse(const std::string& bytes, const std::string& systemID, const std::string& logName,
                                  bool fromFile) {
  qxErrorEnum result;
  // The handler is cleared first so that an error from an earlier load is not reported for this
  // one.
  _errorHandler->Reset();
  if (_parser == nullptr) return qxErrorEnum(QX_ERR_XML_READ_FAILED);
  const char* const what = fromFile ? "parsing: '" : "parsing of string: ";
  const char* const close = fromFile ? "'" : "";
  try {
    const qxXMLString id = qxXMLTranscoder::ToUtf16(systemID);
    // Neither the buffer nor the source is adopted, so bytes and source must live until parse
    // returns, which this stack frame ensures.
    MemBufInputSource source(reinterpret_cast<const XMLByte*>(bytes.data()), bytes.size(), id.c_str(), false);
    Wrapper4InputSource input(&source, false);
    _document = _parser->parse(&input);
    _ownsTree = false;
  } catch (const XMLException& e) {
    LogError(std::string("Error during ") + what + logName + close + (fromFile ? "\n" : " \n") +
             "Exception message is:  \n" + StrX(e.getMessage()).str() + "\n");
    result = qxErrorEnum(QX_ERR_XML_READ_FAILED);
  } catch (const DOMException& e) {
    LogDOMException(e, std::string("\nDOM Error during ") + what + logName + close + "\n");
    result = qxErrorEnum(QX_ERR_XML_READ_FAILED);
  } catch (...) {
    LogError(std::string("\nUnexpected exception during ") + what + logName + close + (fromFile ? "" : "\n"));
    result = qxErrorEnum(QX_ERR_XML_READ_FAILED);
  }
  // For a file, a missing tree is reported as QX_ERR_XML_FILE_NOT_FOUND ahead of any exception or
  // handler error.
  if (fromFile && _document == nullptr) return qxErrorEnum(QX_ERR_XML_FILE_NOT_FOUND);
  if (!result.IsOK()) return result;
  // Errors the handler recorded during parsing take precedence over any tree the parser may still
  // have returned.
  if (!_errorHandler->GetRecordedError().IsOK()) {
    LogError("Errors occurred, no output available");
    return _errorHandler->GetRecordedError();
  }
  if (_document == nullptr) return qxErrorEnum(QX_ERR_XML_READ_FAILED);
  _root = _document->getDocumentElement();
  return result;
}

qxErrorEnum qxXMLDocument::_LoadFile(const std::string& path, const std::string& logPath) {
  // The old tree is released first, so any failure below leaves the document empty.
  _ReleaseTrees();
  std::string bytes;
  bool opened = false;
  if (!qxXMLFileSystem::ReadWholeFile(path, bytes, opened)) {
    // A file that cannot be opened yields no tree; one that cannot be read
    // fails like input the parser refuses.
    if (!opened) return qxErrorEnum(QX_ERR_XML_FILE_NOT_FOUND);
    LogError("Error during parsing: '" + logPath + "'\nException message is:  \nThe file could not be read\n");
    return qxErrorEnum(QX_ERR_XML_READ_FAILED);
  }
  return _Parse(bytes, path, logPath, true);
}

qxErrorEnum qxXMLDocument::LoadFromFile(const std::string& path) { return _LoadFile(path, path); }

qxErrorEnum qxXMLDocument::LoadFromFile(const std::wstring& path) {
  // A name that is no Unicode text names no file; it is never handed to
  // the system with its bad characters replaced.
  std::string utf8;
  if (!qxWideName::ToUtf8(path, utf8)) {
    // The tree is released here as _LoadFile would do, so this failure also leaves no earlier tree
    // behind.
    _ReleaseTrees();
    return qxErrorEnum(QX_ERR_XML_FILE_NOT_FOUND);
  }
  return _LoadFile(utf8, utf8);
}

qxErrorEnum qxXMLDocument::LoadFromString(const std::string& xml) {
  _ReleaseTrees();
  // The session supplies a fresh system ID for each string, and the log shows at most
  // LOGGED_INPUT_LIMIT bytes of the input.
  return _Parse(xml, qxXMLSession::NextInputSourceName(), LoggedInput(xml), false);
}

qxErrorEnum qxXMLDocument::LoadFromFileViaString(const std::string& path, std::string& xml) {
  xml.clear();
  bool opened = false;
  // A read failure is reported as QX_ERR_CSV_FILE_READ_ERROR whether or not the file opened. The
  // tree held before stays loaded, because LoadFromString is not reached.
  if (!qxXMLFileSystem::ReadWholeFile(path, xml, opened)) {
    xml.clear();
    return qxErrorEnum(QX_ERR_CSV_FILE_READ_ERROR);
  }
  return LoadFromString(xml);
}

// ---- Creating -------------------------------------------------------------------

qxErrorEnum qxXMLDocument::CreateDocument(const std::string& rootName) {
  // This refuses when a tree already exists, whether loaded or created, and also when the
  // constructor found no implementation.
  if (_implementation == nullptr || _document != nullptr) return qxErrorEnum(QX_ERR_XML_DOCUMENT_ALREADY_CREATED);
  DOMImplementation* core = DOMImplementationRegistry::getDOMImplementation(CORE);
  if (core == nullptr) return qxErrorEnum(QX_ERR_XML_DOCUMENT_CREATION_FAILED);
  // From here on, the core implementation is also the one cast to DOMImplementationLS when saving.
  _implementation = core;
  try {
    _document = core->createDocument(nullptr, qxXMLTranscoder::ToUtf16(rootName).c_str(), nullptr);
  } catch (const DOMException& e) {
    LogDOMException(e, "\nDOM Error creating document: " + rootName + "\n");
    _document = nullptr;
  } catch (const XMLException& e) {
    LogError("Error creating document: " + rootName + " \nException message is:  \n" + StrX(e.getMessage()).str() +
             "\n");
    _document = nullptr;
  }
  if (_document == nullptr) return qxErrorEnum(QX_ERR_XML_DOCUMENT_CREATION_FAILED);
  _root = _document->getDocumentElement();
  // The parser does not pool created trees, so this object releases them itself.
  _ownsTree = true;
  return qxErrorEnum();
}

// ---- Saving -----------------------------------------------------------------------

qxErrorEnum qxXMLDocument::_CreateDOMSerialiser(DOMLSSerializer*& serializer) {
  serializer = static_cast<DOMImplementationLS*>(_implementation)->createLSSerializer();
  DOMConfiguration* config = serializer->getDomConfig();
  config->setParameter(XMLUni::fgDOMErrorHandler, static_cast<DOMErrorHandler*>(_errorHandler.get()));
  // Only settings the serializer accepts are applied, so an unsupported one is skipped instead of
  // raising a DOM error. Splitting lets a CDATA value that contains "]]>" be written as adjacent
  // sections, and pretty printing stays off so that no whitespace is added to text content.
  const auto set = [config](const XMLCh* name, bool value) {
    if (config->canSetParameter(name, value)) config->setParameter(name, value);
  };
  set(XMLUni::fgDOMWRTSplitCdataSections, true);
  set(XMLUni::fgDOMWRTDiscardDefaultContent, true);
  set(XMLUni::fgDOMWRTFormatPrettyPrint, false);
  set(XMLUni::fgDOMWRTBOM, false);
  return qxErrorEnum();
}

qxErrorEnum qxXMLDocument::_Serialise(std::string& utf8, const std::string& target) {
  if (_document == nullptr || _root == nullptr) return qxErrorEnum(QX_ERR_XML_DOCUMENT_NOT_CREATED);
  // The serializer would write such a character (raw, in a CDATA section)
  // into a document that no parser reads back, or a narrow text altered.
  XMLCh bad = 0;
  // The tree is checked before serialising, so nothing is produced for a tree with an unwritable
  // character.
  if (FindUnwritableCharacter(_root, bad)) {
    LogError("Error saving document: " + target + " \nException message is:  \n" + UnwritableReason(bad) + "\n");
    return qxErrorEnum(QX_ERR_XML_SAVE_FAILED);
  }
  DOMLSSerializer* serializer = nullptr;
  DOMLSOutput* output = nullptr;
  qxErrorEnum result;
  try {
    (void)_CreateDOMSerialiser(serializer);
    // 1023 is only the initial capacity; the target grows as the serializer writes.
    MemBufFormatTarget memory(1023);
    output = static_cast<DOMImplementationLS*>(_implementation)->createLSOutput();
    output->setEncoding(UTF8);
    output->setByteStream(&memory);
    if (serializer->write(_root, output)) {
      // The bytes are copied out before memory leaves scope at the end of the try block.
      utf8.assign(reinterpret_cast<const char*>(memory.getRawBuffer()), memory.getLen());
    } else {
      LogError("Error saving document: " + target + " \nException message is:  \nThe serializer failed\n");
      result = qxErrorEnum(QX_ERR_XML_SAVE_FAILED);
    }
  } catch (const XMLException& e) {
    LogError("Error saving document: " + target + " \nException message is:  \n" + StrX(e.getMessage()).str() + "\n");
    result = qxErrorEnum(QX_ERR_XML_SAVE_FAILED);
  } catch (const DOMException& e) {
    LogDOMException(e, "\nDOM Error saving document: " + target + "\n");
    result = qxErrorEnum(QX_ERR_XML_SAVE_FAILED);
  } catch (...) {
    LogError("\nUnexpected exception saving document: " + target + "\n");
    result = qxErrorEnum(QX_ERR_XML_SAVE_FAILED);
  }
  // Both objects are released after the try, on every path, since an exception may leave either
  // one set.
  if (output != nullptr) output->release();
  if (serializer != nullptr) serializer->release();
  return result;
}

qxErrorEnum qxXMLDocument::SaveToString(std::string& xml) {
  std::string utf8;
  const qxErrorEnum result = _Serialise(utf8, "string");
  // The text is swapped in only on success, so a failed save leaves the caller's xml as it was.
  if (result.IsOK()) xml.swap(utf8);
  return result;
}

qxErrorEnum qxXMLDocument::_WriteFile(const std::string& path, const std::string& logPath, const std::string& utf8) {
  std::string reason;
  if (!qxXMLFileSystem::WriteWholeFile(path, utf8.data(), utf8.size(), reason)) {
    LogError("Error saving document: " + logPath + " \nException message is:  \nCould not write the file: " + reason +
             "\n");
    return qxErrorEnum(QX_ERR_XML_SAVE_FAILED);
  }
  return qxErrorEnum();
}

qxErrorEnum qxXMLDocument::_SaveFile(const std::string& path, const std::string& logPath) {
  std::string utf8;
  const qxErrorEnum result = _Serialise(utf8, logPath);
  if (!result.IsOK()) return result;
  // The file is written only when serialisation succeeded, so a tree that cannot be written never
  // touches the file.
  return _WriteFile(path, logPath, utf8);
}

qxErrorEnum qxXMLDocument::SaveToFile(const std::string& path) { return _SaveFile(path, path); }

qxErrorEnum qxXMLDocument::SaveToFile(const std::wstring& path) {
  std::string utf8;
  if (!qxWideName::ToUtf8(path, utf8)) {
    // This keeps the order of _Serialise: a document with no tree reports
    // QX_ERR_XML_DOCUMENT_NOT_CREATED before the bad name is considered.
    if (_document == nullptr || _root == nullptr) return qxErrorEnum(QX_ERR_XML_DOCUMENT_NOT_CREATED);
    LogError("Error saving document: " + utf8 + " \nException message is:  \nThe file name is not Unicode text\n");
    return qxErrorEnum(QX_ERR_XML_SAVE_FAILED);
  }
  return _SaveFile(utf8, utf8);
}

qxErrorEnum qxXMLDocument::SaveToFileViaString(const std::string& path, std::string& xml) {
  const qxErrorEnum result = SaveToString(xml);
  if (!result.IsOK()) return result;
  // xml keeps the serialised text even when writing the file then fails.
  return SaveToFileViaExistingString(path, xml);
}

qxErrorEnum qxXMLDocument::SaveToFileViaExistingString(const std::string& path, const std::string& xml) {
  // The local text is UTF-8 here and is written as it is; one that is not,
  // or that holds a NUL byte, would be written altered.
  unsigned char bad = 0;
  if (!qxXMLTranscoder::IsUtf8Text(xml, bad)) {
    LogError("Error saving document: " + path + " \nException message is:  \n" + BadByteReason("The text", bad) + "\n");
    return qxErrorEnum(QX_ERR_XML_SAVE_FAILED);
  }
  return _WriteFile(path, path, xml);
}
