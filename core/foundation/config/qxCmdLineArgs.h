// qxCmdLineArgs: the process-wide reader of a program's command line and
// configuration. It splits the argument vector into the command, named
// options and unprocessed words, keeps a snapshot of the environment vector,
// and converts values to flags, numbers, decimals, doubles and times of day.
// Until Initialise has taken the snapshot, environment lookups read the live
// process environment.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "qxBaseEnums.h"
#include "qxCoreExport.h"
#include "qxDateTime.h"
#include "qxDecimal.h"
#include "qxDoubleValueWrapper.h"
#include "qxMutex.h"
#include "qxValueWrapper.h"

class QX_CORE_API qxCmdLineArgs {
 public:
  virtual ~qxCmdLineArgs();

  // The process instance, created on first use (safe under concurrent first
  // calls).
  static qxCmdLineArgs& GetInstance();

  // Reads each half once: the arguments when not yet read and argv is given
  // (argv[0] must then be present), the environment snapshot when not yet
  // taken and envp is given. A null vector leaves its half for a later call.
  void Initialise(char** argv, char** envp);

  // The command (argv[0]); empty before the arguments are read. Not locked:
  // the command never changes once read.
  const std::string& GetCommand() const { return _command; }
  // The vectors given to Initialise; null before their half was read.
  char** GetRawArgv() const { return _argv; }
  char** GetRawEnvp() const { return _envp; }

  // Whether an option of exactly that name (case-sensitive) was given.
  bool IsArgDefined(const std::string& name) const;
  // The option's value; "" when the option is absent or has no value.
  std::string GetArgValue(const std::string& name) const;
  // The option's value as a decimal ('.' separator); NULL when absent,
  // empty or not a decimal.
  qxDecimal GetArgValueAsDecimal(const std::string& name) const;
  // The option's value when it is all decimal digits (wrapping, no overflow
  // test); NULL otherwise.
  qxValueWrapper<unsigned int, -1, -2> GetArgValueAsVolume(const std::string& name) const;
  // The option's value by the text-to-double rule; NULL when it fails.
  qxDoubleValueWrapper GetArgValueAsDoubleValue(const std::string& name) const;
  // Replace the caller's container with a copy of the options (by name) or
  // the unprocessed arguments (command-line order).
  void GetArgs(std::map<std::string, std::string>& args) const;
  void GetUnprocessedArgs(std::vector<std::string>& args) const;

  // A copy of the environment snapshot; empty before it is taken.
  void GetEnvs(std::map<std::string, std::string>& envs) const;
  // The variable's value: from the snapshot once taken, else from the live
  // environment; "" when it is not set.
  std::string GetEnvValue(const std::string& name) const;
  // True when the value, upper-cased, is "TRUE" or "YES".
  bool GetEnvValueAsBool(const std::string& name) const;
  // "TRUE"/"YES" true, "FALSE"/"NO" false (any case), anything else the
  // default.
  bool GetEnvValueAsBool(const std::string& name, bool defaultValue) const;
  // All decimal digits give the number (wrapping); anything else NULL.
  qxValueWrapper<uint64_t, -1, -2> GetEnvValueAsUInteger64(const std::string& name) const;
  qxValueWrapper<unsigned int, -1, -2> GetEnvValueAsVolume(const std::string& name) const;
  qxDecimal GetEnvValueAsDecimal(const std::string& name) const;
  qxDoubleValueWrapper GetEnvValueAsDoubleValue(const std::string& name) const;
  // Today at the time of day "HH:MM" or "HH:MM:SS" (with the current
  // sub-second part); NULL for any other text or when the date-time cannot
  // be built.
  qxDateTime GetEnvValueAsHHMMSS(const std::string& name) const;

  // Sets the variable in the process environment and, once taken, in the
  // snapshot (an empty value removes it from the snapshot). Returns false for
  // an empty name (nothing logged) or when the system refuses (logged at
  // Error; the snapshot is untouched). Values of keys whose name contains
  // "PASSWORD" are logged as "****".
  bool SetEnvValue(const std::string& name, const std::string& value);

  // Logs the options and the snapshot at the given level, in name order;
  // values of keys whose name contains "PASSWORD" are written as "****".
  void Dump(const qxLogLevelEnum& level) const;

 protected:
  qxCmdLineArgs();
  qxCmdLineArgs(const qxCmdLineArgs&) = delete;
  qxCmdLineArgs& operator=(const qxCmdLineArgs&) = delete;

  // Both run under the caller's lock.
  void _ReadArgs(char** argv);
  void _ReadEnvs(char** envp);

 private:
  bool _argsRead;
  bool _envsRead;
  std::string _command;
  std::map<std::string, std::string> _args;
  std::vector<std::string> _unprocessedArgs;
  std::map<std::string, std::string> _envs;
  char** _argv;
  char** _envp;
  mutable qxMutex _mutex;  // not recursive: never log while holding it
};
