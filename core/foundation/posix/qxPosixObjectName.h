// Maps the name of a named kernel object, which may hold any character, to a
// valid POSIX name for shm_open and sem_open: one leading '/', no other '/',
// and short enough for every file system.
#pragma once

#include <string>

#include "qxCoreExport.h"

// kind keeps mutexes and semaphores of the same name apart ("mutex", "sem").
// Letters, digits, '.', '_' and '-' are kept; every other byte becomes %XX, so
// distinct names stay distinct. A long result keeps its first part and ends in
// a 64-bit hash of the whole name.
QX_CORE_API std::string qxPosixObjectName(const std::string& kind, const std::string& name);
