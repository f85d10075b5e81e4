/*
 * Parses the argument and environment vectors once into maps held by the singleton, all under one
 * non-recursive mutex, and answers lookups and typed conversions from them. Environment lookups
 * fall back to the live process environment until the snapshot is taken. SetEnvValue writes to
 * both the environment and the snapshot. Every log line is written with the lock released, because
 * creating the log manager may read configuration through this reader, and values of password keys
 * are masked before any text is built.
 */
#include "qxCmdLineArgs.h"

#include "qxLog.h"
#include "qxProcessEnvironment.h"
#include "qxStringHelper.h"

namespace {

const char* const kSourceFile = "qxCmdLineArgs";

// Secrets never reach the log: the value of any key whose name holds
// "PASSWORD", in any case, is shown masked.
std::string LoggableValue(const std::string& name, const std::string& value) {
  std::string upper(name);
  qxStringHelper::ToUpper(upper);
  // Masking depends on the name alone: "DB_Password" gives "****", while "USER" keeps its value.
  return upper.find("PASSWORD") == std::string::npos ? value : std::string("****");
}

// Callers hold no lock of this file: an entry may create the log manager,
// which reads its configuration through this reader.
void LogLine(const qxLogLevelEnum& level, uint32_t line, const std::string& text) {
  if (qxLogManager::ShouldLog(level)) {
    qxLog(level, kSourceFile, line) << text << qxLog::qxLogTerminator();
  }
}

// '-' followed by digits and at most one '.', with at least one digit.
bool IsNegativeNumber(const char* argument) {
  // Lets "-offset -5" or "-rate -0.25" take a negative number as a value; "-" alone and "-1.2.3"
  // are not numbers, so they start a new option.
  if (argument[0] != '-') {
    return false;
  }
  int digits = 0;
  int points = 0;
  for (const char* c = argument + 1; *c != '\0'; ++c) {
    if (*c >= '0' && *c <= '9') {
      ++digits;
    } else if (*c == '.') {
      ++points;
    } else {
      return false;
    }
  }
  return digits > 0 && points <= 1;
}

qxDecimal ToDecimal(const std::string& text) {
  // Starts NULL, so empty or unparsable text gives NULL; only a successful parse replaces it.
  qxDecimal result(qxNullInit);
  if (!text.empty()) {
    qxDecimal parsed;
    if (parsed.SetFromString(text, '.').IsOK()) {
      result = parsed;
    }
  }
  return result;
}

qxDoubleValueWrapper ToDoubleValue(const std::string& text) {
  // Empty text leaves the default-constructed wrapper; only a failed parse calls SetNull.
  qxDoubleValueWrapper result;
  if (!text.empty()) {
    double value = 0.0;
    if (qxStringHelper::SetFromString(text, value, '.').IsOK()) {
      result = value;
    } else {
      result.SetNull();
    }
  }
  return result;
}

// The flag texts compare in upper case.
std::string ToUpper(std::string text) {
  qxStringHelper::ToUpper(text);
  return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

qxCmdLineArgs::qxCmdLineArgs() : _argsRead(false), _envsRead(false), _argv(nullptr), _envp(nullptr) {}

qxCmdLineArgs::~qxCmdLineArgs() = default;

qxCmdLineArgs& qxCmdLineArgs::GetInstance() {
  // A function-local static, built on the first call and destroyed at exit.
  static qxCmdLineArgs instance;
  return instance;
}

void qxCmdLineArgs::Initialise(char** argv, char** envp) {
  qxMutexGuard guard(_mutex);
  // Each half has its own flag, so a call giving only argv can be followed by one giving envp;
  // repeated calls never re-read a half.
  if (!_argsRead && argv != nullptr) {
    _ReadArgs(argv);
    _argv = argv;
  }
  if (!_envsRead && envp != nullptr) {
    _ReadEnvs(envp);
    _envp = envp;
  }
}

void qxCmdLineArgs::_ReadArgs(char** argv) {
  // An argument vector without its command holds nothing to read; reading on
  // would walk past its end.
  if (argv[0] != nullptr) {
    _command = argv[0];
    // pending means the last option still awaits its value, and pendingName holds that option's
    // name.
    bool pending = false;
    std::string pendingName;
    for (char** word = argv + 1; *word != nullptr; ++word) {
      const char* argument = *word;
      // A plain word is the pending option's value, or else an unprocessed argument: "-file a.txt
      // b" gives file=a.txt and the unprocessed word "b".
      if (argument[0] != '-') {
        if (pending) {
          _args[pendingName] = argument;
          pending = false;
        } else {
          _unprocessedArgs.emplace_back(argument);
        }
        continue;
      }
      // A dash word ends the pending option: a negative number becomes its value, otherwise the
      // option gets an empty value and this word starts the next option.
      if (pending) {
        if (IsNegativeNumber(argument)) {
          _args[pendingName] = argument;
          pending = false;
          continue;
        }
        // operator[] creates the entry, so an option without a value is still defined; a repeated
        // option overwrites its earlier value.
        _args[pendingName].clear();
      }
      // Everything after the single leading dash is the name, so "--x" gives the name "-x".
      pendingName.assign(argument + 1);
      pending = true;
    }
    // A trailing option with no word after it is defined with an empty value.
    if (pending) {
      _args[pendingName].clear();
    }
  }
  // Set even when argv[0] was null, so the arguments are never read again.
  _argsRead = true;
}

void qxCmdLineArgs::_ReadEnvs(char** envp) {
  for (char** entry = envp; *entry != nullptr; ++entry) {
    const std::string text(*entry);
    const std::string::size_type equals = text.find('=');
    // Entries without '=' are skipped; only the first '=' splits, so "A=b=c" maps A to "b=c".
    if (equals == std::string::npos) {
      continue;
    }
    // A later duplicate name overwrites an earlier one.
    _envs[text.substr(0, equals)] = text.substr(equals + 1);
  }
  _envsRead = true;
}

bool qxCmdLineArgs::IsArgDefined(const std::string& name) const {
  qxMutexGuard guard(_mutex);
  return _args.find(name) != _args.end();
}

std::string qxCmdLineArgs::GetArgValue(const std::string& name) const {
  qxMutexGuard guard(_mutex);
  const auto found = _args.find(name);
  return found != _args.end() ? found->second : std::string();
}

qxDecimal qxCmdLineArgs::GetArgValueAsDecimal(const std::string& name) const { return ToDecimal(GetArgValue(name)); }

qxValueWrapper<unsigned int, -1, -2> qxCmdLineArgs::GetArgValueAsVolume(const std::string& name) const {
  qxValueWrapper<unsigned int, -1, -2> result;
  unsigned int value = 0;
  if (qxStringHelper::SetFromString(GetArgValue(name), value).IsOK()) {
    result = value;
  }
  return result;
}

qxDoubleValueWrapper qxCmdLineArgs::GetArgValueAsDoubleValue(const std::string& name) const {
  return ToDoubleValue(GetArgValue(name));
}

void qxCmdLineArgs::GetArgs(std::map<std::string, std::string>& args) const {
  qxMutexGuard guard(_mutex);
  args = _args;
}

void qxCmdLineArgs::GetUnprocessedArgs(std::vector<std::string>& args) const {
  qxMutexGuard guard(_mutex);
  args = _unprocessedArgs;
}

void qxCmdLineArgs::GetEnvs(std::map<std::string, std::string>& envs) const {
  qxMutexGuard guard(_mutex);
  envs = _envs;
}

std::string qxCmdLineArgs::GetEnvValue(const std::string& name) const {
  qxMutexGuard guard(_mutex);
  // Before the snapshot is taken, the live environment answers; the lock is still held during that
  // read.
  if (_envsRead) {
    const auto found = _envs.find(name);
    return found != _envs.end() ? found->second : std::string();
  }
  std::string value;
  (void)qxProcessEnvironment::Get(name, value);  // unset leaves it empty
  return value;
}

bool qxCmdLineArgs::GetEnvValueAsBool(const std::string& name) const {
  // Anything but TRUE or YES, including an unset variable, is false.
  const std::string text = ToUpper(GetEnvValue(name));
  return text == "TRUE" || text == "YES";
}

bool qxCmdLineArgs::GetEnvValueAsBool(const std::string& name, bool defaultValue) const {
  const std::string text = ToUpper(GetEnvValue(name));
  if (text == "TRUE" || text == "YES") {
    return true;
  }
  if (text == "FALSE" || text == "NO") {
    return false;
  }
  return defaultValue;
}

qxValueWrapper<uint64_t, -1, -2> qxCmdLineArgs::GetEnvValueAsUInteger64(const std::string& name) const {
  qxValueWrapper<uint64_t, -1, -2> result;
  uint64_t value = 0;
  if (qxStringHelper::SetFromString(GetEnvValue(name), value).IsOK()) {
    result = value;
  }
  return result;
}

qxValueWrapper<unsigned int, -1, -2> qxCmdLineArgs::GetEnvValueAsVolume(const std::string& name) const {
  qxValueWrapper<unsigned int, -1, -2> result;
  unsigned int value = 0;
  if (qxStringHelper::SetFromString(GetEnvValue(name), value).IsOK()) {
    result = value;
  }
  return result;
}

qxDecimal qxCmdLineArgs::GetEnvValueAsDecimal(const std::string& name) const { return ToDecimal(GetEnvValue(name)); }

qxDoubleValueWrapper qxCmdLineArgs::GetEnvValueAsDoubleValue(const std::string& name) const {
  return ToDoubleValue(GetEnvValue(name));
}

qxDateTime qxCmdLineArgs::GetEnvValueAsHHMMSS(const std::string& name) const {
  qxDateTime result(qxNullInit);
  const std::string text = GetEnvValue(name);
  const std::string::size_type length = text.size();
  // Only exactly "HH:MM" (5 characters) or "HH:MM:SS" (8 characters) is accepted; "9:30" fails on
  // length.
  if (length != 5 && length != 8) {
    return result;
  }
  if (!IsDigit(text[0]) || !IsDigit(text[1]) || text[2] != ':' || !IsDigit(text[3]) || !IsDigit(text[4])) {
    return result;
  }
  int second = 0;
  if (length == 8) {
    // The second separator must equal the first, which was already checked to be ':'.
    if (text[5] != text[2] || !IsDigit(text[6]) || !IsDigit(text[7])) {
      return result;
    }
    // For example, "07:45:09" gives hour 7, minute 45 and second 9.
    second = (text[6] - '0') * 10 + (text[7] - '0');
  }
  const int hour = (text[0] - '0') * 10 + (text[1] - '0');
  const int minute = (text[3] - '0') * 10 + (text[4] - '0');
  // The ranges are checked after parsing: "24:00" and "12:60" both give NULL.
  if (hour >= 24 || minute >= 60 || second >= 60) {
    return result;
  }
  try {
    qxDateTime now;
    now.SetHour(hour);
    now.SetMinute(minute);
    now.SetSecond(second);
    result = now;
  } catch (...) {
    // The clock or the calendar refused: the answer stays NULL rather than
    // a half-normalised date-time that would pass as valid.
    result.SetNull();
  }
  return result;
}

bool qxCmdLineArgs::SetEnvValue(const std::string& name, const std::string& value) {
  if (name.empty()) {
    return false;
  }
  // Built before the system call, so both log lines show the same masked text.
  const std::string shown = name + "=" + LoggableValue(name, value);
  // Logged before _mutex is taken, because logging may read configuration through this reader.
  if (qxProcessEnvironment::Set(name, value) != 0) {
    LogLine(qxLogLevelEnum(QX_LOG_LEVEL_ERR), __LINE__, "Failed to change environment variable. " + shown);
    return false;
  }
  LogLine(qxLogLevelEnum(QX_LOG_LEVEL_INF), __LINE__, "Successfully changed environment variable.  " + shown);
  qxMutexGuard guard(_mutex);
  // Without a snapshot, the live environment is the only copy, so nothing else needs updating.
  if (_envsRead) {
    if (value.empty()) {
      _envs.erase(name);
    } else {
      _envs[name] = value;
    }
  }
  return true;
}

void qxCmdLineArgs::Dump(const qxLogLevelEnum& level) const {
  // Copied under the lock and logged from the copies, so no entry is written while _mutex is held.
  std::map<std::string, std::string> args;
  std::map<std::string, std::string> envs;
  {
    qxMutexGuard guard(_mutex);
    args = _args;
    envs = _envs;
  }
  LogLine(level, __LINE__, "Command Line Args:");
  for (const auto& [optionName, optionValue] : args) {
    LogLine(level, __LINE__, optionName + " " + LoggableValue(optionName, optionValue));
  }
  LogLine(level, __LINE__, "Environment Variables:");
  for (const auto& [envName, envValue] : envs) {
    LogLine(level, __LINE__, envName + "=" + LoggableValue(envName, envValue));
  }
}
