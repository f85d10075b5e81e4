/*
 * Reads the process id through one atomic function pointer, which starts at getpid; a test can
 * swap it from any thread without a lock, and null restores getpid.
 */
#include "qxProcessInfo.h"

#include <unistd.h>

#include <atomic>

namespace {

std::atomic<qxProcessInfo::ProcessIDFunction>& CurrentFunction() {
  static std::atomic<qxProcessInfo::ProcessIDFunction> function{&::getpid};
  return function;
}

}  // namespace

uint32_t qxProcessInfo::GetProcessID() { return static_cast<uint32_t>(CurrentFunction().load()()); }

void qxProcessInfo::SetProcessIDFunction(ProcessIDFunction function) {
  CurrentFunction().store(function != nullptr ? function : &::getpid);
}
