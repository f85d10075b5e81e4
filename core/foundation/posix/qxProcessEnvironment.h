// The process environment: read one variable, set one variable. Both go
// under one process-wide lock, because the C run-time's setenv is not safe
// against a concurrent getenv. The calls go through one replaceable table so
// tests can make them fail.
#pragma once

#include <string>

#include "qxCoreExport.h"

class QX_CORE_API qxProcessEnvironment {
 public:
  struct Calls {
    char* (*getEnv)(const char*);
    int (*setEnv)(const char*, const char*, int);
  };

  // Reads a variable. Returns false when it is not set, or when the name is
  // empty or holds '=' or a zero byte (no variable can be named so); value is
  // then empty.
  static bool Get(const std::string& name, std::string& value);

  // Sets a variable, replacing any value it had. Returns 0, or the system's
  // error number (EINVAL for a name that is empty or holds '=', and for a
  // name or value holding a zero byte, which would otherwise be cut short).
  static int Set(const std::string& name, const std::string& value);

  // Replaces the calls (tests); nullptr restores getenv and setenv.
  static void SetCalls(const Calls* calls);
};
