// qxXMLSession: brings the Xerces-C platform up when the library loads and
// down when it unloads, and names the in-memory inputs of string loads.
// Internal to the library.
#pragma once

#include <cstdint>
#include <string>

#include "qxMutex.h"

class qxXMLSession {
 public:
  qxXMLSession();
  ~qxXMLSession();
  qxXMLSession(const qxXMLSession&) = delete;
  qxXMLSession& operator=(const qxXMLSession&) = delete;

  // False when the platform could not be initialised at load; documents
  // then hold no parser and fail every operation with their own codes.
  static bool IsInitialised();
  // "qxMemBufInputSource" followed by the process-wide input counter, which
  // it increments; distinct across threads.
  static std::string NextInputSourceName();

 private:
  qxMutex _mutex;
  uint32_t _inputCounter;
  bool _initialised;
};
