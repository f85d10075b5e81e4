/*
 * Implements the parser's error callback for one document. Each problem marks the recorded error
 * as a failed read before the logging level is consulted. The severity text comes from the
 * DOMError, with fatal as the default. The location fields tolerate a null locator.
 */
#include "qxDOMErrorHandler.h"

#include <xercesc/dom/DOMError.hpp>
#include <xercesc/dom/DOMLocator.hpp>

#include "qxLog.h"
#include "qxXMLTranscoder.h"

using namespace xercesc;

qxDOMErrorHandler::~qxDOMErrorHandler() = default;

bool qxDOMErrorHandler::handleError(const DOMError& error) {
  // Set before the ShouldLog test, so a disabled error log never hides the failure from
  // GetRecordedError.
  _recorded = qxErrorEnum(QX_ERR_XML_READ_FAILED);
  const qxLogLevelEnum level(QX_LOG_LEVEL_ERR);
  if (!qxLogManager::ShouldLog(level)) return true;

  // Any severity that is neither warning nor error keeps this fatal text.
  const char* severity = "DOM Fatal Error";
  if (error.getSeverity() == DOMError::DOM_SEVERITY_WARNING) {
    severity = "DOM Warning";
  } else if (error.getSeverity() == DOMError::DOM_SEVERITY_ERROR) {
    severity = "DOM Error";
  }
  // Without a locator, the URI is logged as NULL and the line and column as 0.
  const DOMLocator* location = error.getLocation();
  const XMLCh* uri = location != nullptr ? location->getURI() : nullptr;
  const XMLCh* message = error.getMessage();
  const uint64_t line = location != nullptr ? location->getLineNumber() : 0;
  const uint64_t column = location != nullptr ? location->getColumnNumber() : 0;
  qxLog(level, "qxXMLDocument", __LINE__) << severity << ". URI: " << (uri != nullptr ? StrX(uri).str() : "NULL")
                                          << ", Line: " << line << ", Column: " << column << ". Message: "
                                          << (message != nullptr ? StrX(message).str() : "NULL")
                                          << qxLog::qxLogTerminator();
  return true;
}
