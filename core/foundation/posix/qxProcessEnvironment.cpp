#include "qxProcessEnvironment.h"

#include <cerrno>
#include <cstdlib>
#include <mutex>

namespace {

const qxProcessEnvironment::Calls kSystemCalls = {&::getenv, &::setenv};

// Guards the table and every read and change of the environment.
std::mutex& EnvironmentMutex() {
  static std::mutex* mutex = new std::mutex;  // never destroyed: used until exit
  return *mutex;
}

qxProcessEnvironment::Calls& CurrentCalls() {
  static qxProcessEnvironment::Calls calls = kSystemCalls;
  return calls;
}

bool IsValidName(const std::string& name) {
  return !name.empty() && name.find('=') == std::string::npos && name.find('\0') == std::string::npos;
}

}  // namespace

bool qxProcessEnvironment::Get(const std::string& name, std::string& value) {
  // value is emptied only once the name has been read: it may be the name.
  if (!IsValidName(name)) {
    value.clear();
    return false;
  }
  std::lock_guard<std::mutex> lock(EnvironmentMutex());
  const char* text = CurrentCalls().getEnv(name.c_str());
  if (text == nullptr) {
    value.clear();
    return false;
  }
  value = text;  // copied under the lock: a later setenv may free the text
  return true;
}

int qxProcessEnvironment::Set(const std::string& name, const std::string& value) {
  if (!IsValidName(name) || value.find('\0') != std::string::npos) {
    return EINVAL;
  }
  std::lock_guard<std::mutex> lock(EnvironmentMutex());
  errno = 0;
  if (CurrentCalls().setEnv(name.c_str(), value.c_str(), 1) != 0) {
    return errno != 0 ? errno : EINVAL;
  }
  return 0;
}

void qxProcessEnvironment::SetCalls(const Calls* calls) {
  std::lock_guard<std::mutex> lock(EnvironmentMutex());
  CurrentCalls() = calls != nullptr ? *calls : kSystemCalls;
}
