#include "qxXMLSession.h"

#include <xercesc/dom/DOMImplementationRegistry.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUniDefs.hpp>

#include <exception>

#include "qxLog.h"
#include "qxStringHelper.h"
#include "qxXMLTranscoder.h"

using namespace xercesc;

namespace {

const char* const SOURCE = "qxXMLSession";

// Initialise and Terminate are counted by Xerces-C but not thread-safe: a
// program that also uses the parser directly takes its turn under this lock.
// Never destroyed, so a late Terminate still finds it.
qxMutex& PlatformMutex() {
  static qxMutex* mutex = new qxMutex();
  return *mutex;
}

qxXMLSession* g_session = nullptr;

void LogInitialisationError(const std::string& message) {
  if (qxLogManager::ShouldLog(qxLogLevelEnum(QX_LOG_LEVEL_ERR))) {
    qxLog(qxLogLevelEnum(QX_LOG_LEVEL_ERR), SOURCE, __LINE__)
        << "qxXMLSession - Error during initialization! :" << message << qxLog::qxLogTerminator();
  }
}

}  // namespace

qxXMLSession::qxXMLSession() : _inputCounter(0), _initialised(false) {
  qxMutexGuard guard(PlatformMutex());
  try {
    XMLPlatformUtils::Initialize();
    static const XMLCh LS[] = {chLatin_L, chLatin_S, chNull};
    (void)DOMImplementationRegistry::getDOMImplementation(LS);
    _initialised = true;
  } catch (const XMLException& e) {
    LogInitialisationError(StrX(e.getMessage()).str());
  } catch (const std::exception& e) {
    LogInitialisationError(e.what());
  }
  g_session = this;
}

qxXMLSession::~qxXMLSession() {
  g_session = nullptr;
  qxMutexGuard guard(PlatformMutex());
  if (_initialised) XMLPlatformUtils::Terminate();
}

bool qxXMLSession::IsInitialised() { return g_session != nullptr && g_session->_initialised; }

std::string qxXMLSession::NextInputSourceName() {
  int32_t number = 0;
  if (g_session != nullptr) {
    qxMutexGuard guard(g_session->_mutex);
    number = static_cast<int32_t>(g_session->_inputCounter++);
  }
  return "qxMemBufInputSource" + qxStringHelper::GetAsString(number);
}

namespace {

// Built when the library loads, after the data-object prototypes (their
// source file comes first); destroyed when it unloads.
qxXMLSession g_xmlSession;

}  // namespace
