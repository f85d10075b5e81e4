// The environment reader: entries split at NUL bytes form the environment
// vector of the snapshot. Lookups give the last value of each name, every
// conversion follows its rule, and a change of a variable (with the system's
// call replaced, so the process environment stays as it is) shows in the
// snapshot only when it succeeds.
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "qxCmdLineArgs.h"
#include "qxFuzz.h"
#include "qxFuzzWords.h"
#include "qxProcessEnvironment.h"
#include "qxStringHelper.h"

namespace {

class Reader : public qxCmdLineArgs {
 public:
  Reader() = default;
};

bool g_refuseSet = false;
int FakeSetEnv(const char*, const char*, int) {
  if (!g_refuseSet) return 0;
  errno = ENOMEM;
  return -1;
}
const qxProcessEnvironment::Calls kCalls = {&::getenv, &FakeSetEnv};

std::string Upper(std::string text) {
  qxStringHelper::ToUpper(text);
  return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void CheckConversions(const Reader& reader, const std::string& name, const std::string& value) {
  QX_FUZZ_CHECK(reader.GetEnvValue(name) == value);
  const std::string upper = Upper(value);
  const bool yes = upper == "TRUE" || upper == "YES";
  const bool no = upper == "FALSE" || upper == "NO";
  QX_FUZZ_CHECK(reader.GetEnvValueAsBool(name) == yes);
  QX_FUZZ_CHECK(reader.GetEnvValueAsBool(name, true) == !no);
  QX_FUZZ_CHECK(reader.GetEnvValueAsBool(name, false) == yes);

  uint64_t number = 0;
  const bool isNumber = qxStringHelper::SetFromString(value, number).IsOK();
  const qxValueWrapper<uint64_t, -1, -2> asNumber = reader.GetEnvValueAsUInteger64(name);
  QX_FUZZ_CHECK(isNumber ? asNumber.GetValue() == number : asNumber.IsNull());
  unsigned int volume = 0;
  const bool isVolume = qxStringHelper::SetFromString(value, volume).IsOK();
  const qxValueWrapper<unsigned int, -1, -2> asVolume = reader.GetEnvValueAsVolume(name);
  QX_FUZZ_CHECK(isVolume ? asVolume.GetValue() == volume : asVolume.IsNull());

  qxDecimal decimal;
  const bool isDecimal = !value.empty() && decimal.SetFromString(value, '.').IsOK();
  const qxDecimal asDecimal = reader.GetEnvValueAsDecimal(name);
  QX_FUZZ_CHECK(asDecimal.IsNull() == !isDecimal);
  if (isDecimal) QX_FUZZ_CHECK(asDecimal.GetValue() == decimal.GetValue());

  double d = 0;
  const bool isDouble = qxStringHelper::SetFromString(value, d, '.').IsOK();
  const qxDoubleValueWrapper asDouble = reader.GetEnvValueAsDoubleValue(name);
  if (!isDouble) QX_FUZZ_CHECK(asDouble.IsNull());

  // "HH:MM" or "HH:MM:SS" in range gives today at that time.
  const bool shape = (value.size() == 5 || value.size() == 8) && IsDigit(value[0]) && IsDigit(value[1]) &&
                     value[2] == ':' && IsDigit(value[3]) && IsDigit(value[4]) &&
                     (value.size() == 5 || (value[5] == ':' && IsDigit(value[6]) && IsDigit(value[7])));
  const qxDateTime asTime = reader.GetEnvValueAsHHMMSS(name);
  if (!shape) {
    QX_FUZZ_CHECK(asTime.IsNull());
    return;
  }
  const int hour = (value[0] - '0') * 10 + (value[1] - '0');
  const int minute = (value[3] - '0') * 10 + (value[4] - '0');
  const int second = value.size() == 8 ? (value[6] - '0') * 10 + (value[7] - '0') : 0;
  if (hour >= 24 || minute >= 60 || second >= 60) {
    QX_FUZZ_CHECK(asTime.IsNull());
  } else {
    QX_FUZZ_CHECK(asTime.IsValid() && asTime.GetHour() == hour && asTime.GetMinute() == minute &&
                  asTime.GetSecond() == second);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ::setenv("KVX_LOG_TO_CONSOLE", "NO", 1);
  ::setenv("KVX_LOG_FORCE_FLUSH", "TRUE", 1);
  // No daylight saving: a time of day always exists.
  ::setenv("TZ", "UTC0", 1);
  ::tzset();
  qxProcessEnvironment::SetCalls(&kCalls);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  // The first byte: whether the fake refuses changes; then the vector.
  g_refuseSet = (data[0] & 1) != 0;
  qxFuzzWords envp(data + 1, size - 1);
  std::map<std::string, std::string> expected;
  for (const std::string& entry : envp.Words()) {
    const size_t equals = entry.find('=');
    if (equals != std::string::npos) expected[entry.substr(0, equals)] = entry.substr(equals + 1);
  }

  Reader reader;
  reader.Initialise(nullptr, envp.Vector());
  std::map<std::string, std::string> envs;
  reader.GetEnvs(envs);
  QX_FUZZ_CHECK(envs == expected);
  for (const auto& [name, value] : expected) CheckConversions(reader, name, value);

  // Every entry again as a change of a variable: its name is the text before
  // the first '=' of the entry, or all of it.
  for (const std::string& entry : envp.Words()) {
    const size_t equals = entry.find('=');
    const std::string name = entry.substr(0, equals);
    const std::string value = equals == std::string::npos ? std::string("v") : entry.substr(equals + 1);
    const std::string old = reader.GetEnvValue(name);
    const bool changed = reader.SetEnvValue(name, value);
    const bool acceptable = !name.empty() && name.find('=') == std::string::npos;
    QX_FUZZ_CHECK(changed == (acceptable && !g_refuseSet));
    QX_FUZZ_CHECK(reader.GetEnvValue(name) == (changed ? value : old));
    if (changed) CheckConversions(reader, name, value);
  }
  return 0;
}
