// qxApplicationData: the process-wide record of who this process is: the
// names the program gives itself, the host name, IPv4 address, process ID and
// start time the library finds out, and the settings the client libraries
// store (server capabilities, MiFID flag, API connection type). All static.
// Every getter and setter takes the record's lock and getters return copies;
// no log entry is written while the lock is held.
#pragma once

#include <cstdint>
#include <string>

#include "qxApplicationEnums.h"
#include "qxCoreExport.h"
#include "qxDateTime.h"
#include "qxMutex.h"
#include "qxServerCapabilityBitMask.h"

class QX_CORE_API qxApplicationData {
 public:
  static void SetApplicationName(const std::string& name);
  static std::string GetApplicationName();
  static void SetApplicationInstanceName(const std::string& name);
  static std::string GetApplicationInstanceName();
  static void SetUserName(const std::string& name);
  static std::string GetUserNameA();
  static void SetDaemonHostName(const std::string& name);
  static std::string GetDaemonHostName();
  static void SetLocation(const std::string& location);
  static std::string GetLocation();

  // The host's name up to its first '.', asked of the system once; empty
  // (and asked again next time) when the system cannot give it.
  static std::string GetHostName();
  // The first IPv4 address of the local host name in dotted decimal, resolved
  // once; empty after a failure, which is logged and retried at the next call.
  static std::string GetIPAddress();
  // The process ID, read from the system on the first call.
  static unsigned int GetProcessID();
  // The time the library was loaded (NULL if the clock could not be read).
  static qxDateTime GetStartTime();

  static void SetServerCapabilities(const qxServerCapabilityBitMask& capabilities);
  static qxServerCapabilityBitMask GetServerCapabilities();
  static void SetMifidEnabled(bool enabled);
  static bool GetMifidEnabled();
  static void SetAPIConnectionType(const qxAPIConnectionTypeEnum& connectionType);
  static qxAPIConnectionTypeEnum GetAPIConnectionType();

  // True when the KVX_DAEMON configuration value, lower-cased, contains "ssl:".
  static bool GetIsSecureSSLConnection();

 private:
  // The file log device names its files from these, read under _mutex.
  friend class qxFileLogDevice;

  qxApplicationData() = delete;
  ~qxApplicationData() = delete;
  qxApplicationData(const qxApplicationData&) = delete;
  qxApplicationData& operator=(const qxApplicationData&) = delete;

  // In the order they are built while the library loads.
  static qxServerCapabilityBitMask _serverCapabilities;
  static std::string _applicationName;
  static std::string _hostName;
  static std::string _IPAddress;
  static qxDateTime _startTime;
  static std::string _userName;
  static std::string _applicationInstanceName;
  static std::string _location;
  static std::string _daemonHostName;
  static qxMutex _mutex;  // not recursive
  static uint32_t _processID;
  static bool _mifidEnabled;
  static qxAPIConnectionTypeEnum _apiConnectionType;
};
