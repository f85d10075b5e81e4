/*
 * Keeps the process-wide identity record in static members guarded by one non-recursive mutex, and
 * each accessor holds the lock for its whole body. Host name, IPv4 address and process ID are
 * looked up on first use and kept only once they are non-empty or nonzero. GetIPAddress collects
 * its log entries and writes them after the lock is released, because writing them may take the
 * same lock through the file log device.
 */
#include "qxApplicationData.h"

#include <utility>
#include <vector>

#include "qxCmdLineArgs.h"
#include "qxEnvironmentKeys.h"
#include "qxHostInfo.h"
#include "qxLog.h"
#include "qxProcessInfo.h"
#include "qxStringHelper.h"

namespace {

const char* const kSourceFile = "qxApplicationData";

// Now, or NULL when the clock cannot be read: nothing may throw while the
// library loads.
qxDateTime LoadTime() {
  try {
    return qxDateTime();
  } catch (...) {
    return qxDateTime(qxNullInit);
  }
}

// Entries are gathered under the lock and written after it is released: the
// file log device takes the same lock when it names a new file.
struct PendingEntry {
  uint32_t line;
  std::string text;
};

void WriteEntries(const std::vector<PendingEntry>& entries) {
  const qxLogLevelEnum level(QX_LOG_LEVEL_INF);
  for (const PendingEntry& entry : entries) {
    // Each entry is tested against the current level before a record is built, so a disabled level
    // costs no formatting.
    if (qxLogManager::ShouldLog(level)) {
      qxLog(level, kSourceFile, entry.line) << entry.text << qxLog::qxLogTerminator();
    }
  }
}

}  // namespace

qxServerCapabilityBitMask qxApplicationData::_serverCapabilities;
std::string qxApplicationData::_applicationName;
std::string qxApplicationData::_hostName;
std::string qxApplicationData::_IPAddress;
// Built while the library loads, so the start time is the load time; LoadTime keeps this
// initialiser from throwing.
qxDateTime qxApplicationData::_startTime(LoadTime());
std::string qxApplicationData::_userName;
std::string qxApplicationData::_applicationInstanceName;
std::string qxApplicationData::_location;
std::string qxApplicationData::_daemonHostName;
// Non-recursive: no accessor here calls another accessor while holding it.
qxMutex qxApplicationData::_mutex;
uint32_t qxApplicationData::_processID = 0;
bool qxApplicationData::_mifidEnabled = false;
qxAPIConnectionTypeEnum qxApplicationData::_apiConnectionType;

void qxApplicationData::SetApplicationName(const std::string& name) {
  qxMutexGuard guard(_mutex);
  _applicationName = name;
}

std::string qxApplicationData::GetApplicationName() {
  qxMutexGuard guard(_mutex);
  return _applicationName;
}

void qxApplicationData::SetApplicationInstanceName(const std::string& name) {
  qxMutexGuard guard(_mutex);
  _applicationInstanceName = name;
}

std::string qxApplicationData::GetApplicationInstanceName() {
  qxMutexGuard guard(_mutex);
  return _applicationInstanceName;
}

void qxApplicationData::SetUserName(const std::string& name) {
  qxMutexGuard guard(_mutex);
  _userName = name;
}

std::string qxApplicationData::GetUserNameA() {
  qxMutexGuard guard(_mutex);
  return _userName;
}

void qxApplicationData::SetDaemonHostName(const std::string& name) {
  qxMutexGuard guard(_mutex);
  _daemonHostName = name;
}

std::string qxApplicationData::GetDaemonHostName() {
  qxMutexGuard guard(_mutex);
  return _daemonHostName;
}

void qxApplicationData::SetLocation(const std::string& location) {
  qxMutexGuard guard(_mutex);
  _location = location;
}

std::string qxApplicationData::GetLocation() {
  qxMutexGuard guard(_mutex);
  return _location;
}

std::string qxApplicationData::GetHostName() {
  qxMutexGuard guard(_mutex);
  if (_hostName.empty()) {
    std::string name;
    // A failure leaves _hostName empty, so the next call asks the system again.
    if (qxHostInfo::GetHostName(name) == 0) {
      // Keeps the part before the first dot: "host.domain" becomes "host"; with no dot, find gives
      // npos and the whole name is kept.
      _hostName = name.substr(0, name.find('.'));
    }
  }
  return _hostName;
}

std::string qxApplicationData::GetIPAddress() {
  std::vector<PendingEntry> entries;
  std::string answer;
  {
    qxMutexGuard guard(_mutex);
    if (!_IPAddress.empty()) {
      // A cached address returns at once; no entries were gathered, so nothing needs writing.
      return _IPAddress;
    }
    // An exception from the lookup is caught here; _IPAddress then keeps its previous, empty value
    // and the failure is logged.
    try {
      std::string address;
      std::string host;
      const int error = qxHostInfo::GetHostName(host);
      if (error != 0) {
        entries.push_back(
            {__LINE__, "ERROR - Failed to get the hostname. Windows sockets error code: " + std::to_string(error)});
      } else {
        (void)qxHostInfo::ResolveIPv4(host, address);  // an empty address is reported below
      }
      // Assigned even when empty, so a failed lookup leaves the cache empty and is retried on the
      // next call.
      _IPAddress = address;
      if (_IPAddress.empty()) {
        entries.push_back({__LINE__, "ERROR - Failed to get IP address for host"});
      }
    } catch (...) {
      entries.push_back({__LINE__, "ERROR - Unknown exception caught whilst tring to retrieve IP address"});
    }
    // Copied under the lock so the answer matches the cached value at the moment the guard is
    // released.
    answer = _IPAddress;
  }
  // Runs only after the guard's scope has ended; writing under _mutex could deadlock with the file
  // log device.
  WriteEntries(entries);
  return answer;
}

unsigned int qxApplicationData::GetProcessID() {
  qxMutexGuard guard(_mutex);
  // Zero marks "not yet read", so a system answer of 0 would be fetched again on every call.
  if (_processID == 0) {
    _processID = qxProcessInfo::GetProcessID();
  }
  return _processID;
}

qxDateTime qxApplicationData::GetStartTime() {
  qxMutexGuard guard(_mutex);
  return _startTime;
}

void qxApplicationData::SetServerCapabilities(const qxServerCapabilityBitMask& capabilities) {
  qxMutexGuard guard(_mutex);
  _serverCapabilities = capabilities;
}

qxServerCapabilityBitMask qxApplicationData::GetServerCapabilities() {
  qxMutexGuard guard(_mutex);
  return _serverCapabilities;
}

void qxApplicationData::SetMifidEnabled(bool enabled) {
  qxMutexGuard guard(_mutex);
  _mifidEnabled = enabled;
}

bool qxApplicationData::GetMifidEnabled() {
  qxMutexGuard guard(_mutex);
  return _mifidEnabled;
}

void qxApplicationData::SetAPIConnectionType(const qxAPIConnectionTypeEnum& connectionType) {
  qxMutexGuard guard(_mutex);
  _apiConnectionType = connectionType;
}

qxAPIConnectionTypeEnum qxApplicationData::GetAPIConnectionType() {
  qxMutexGuard guard(_mutex);
  return _apiConnectionType;
}

bool qxApplicationData::GetIsSecureSSLConnection() {
  // Runs without _mutex, since the value comes from the command-line reader's own lock;
  // lower-casing lets "SSL:" match anywhere in the value.
  std::string daemon = qxCmdLineArgs::GetInstance().GetEnvValue(KVX_DAEMON);
  qxStringHelper::ToLower(daemon);
  return daemon.find("ssl:") != std::string::npos;
}
