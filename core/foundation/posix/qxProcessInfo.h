// The calling process's system ID. The call goes through one replaceable
// function so tests can count or fake it.
#pragma once

#include <sys/types.h>

#include <cstdint>

#include "qxCoreExport.h"

class QX_CORE_API qxProcessInfo {
 public:
  using ProcessIDFunction = pid_t (*)();

  static uint32_t GetProcessID();

  // Replaces the call (tests); nullptr restores getpid.
  static void SetProcessIDFunction(ProcessIDFunction function);
};
