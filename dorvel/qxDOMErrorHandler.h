// qxDOMErrorHandler: what the parser and the serializers of one document
// report goes here: each problem is logged and recorded as a failed read.
// Internal to the library.
#pragma once

#include <xercesc/dom/DOMErrorHandler.hpp>

#include "qxErrorEnum.h"

class qxDOMErrorHandler : public xercesc::DOMErrorHandler {
 public:
  qxDOMErrorHandler() = default;
  ~qxDOMErrorHandler() override;
  qxDOMErrorHandler(const qxDOMErrorHandler&) = delete;
  qxDOMErrorHandler& operator=(const qxDOMErrorHandler&) = delete;

  // Records QX_ERR_XML_READ_FAILED (warnings included), logs the problem and
  // asks the parser to go on.
  bool handleError(const xercesc::DOMError& error) override;

  const qxErrorEnum& GetRecordedError() const { return _recorded; }
  // Each load starts clean, so one bad input does not fail the next.
  void Reset() { _recorded = qxErrorEnum(); }

 private:
  qxErrorEnum _recorded;
};
