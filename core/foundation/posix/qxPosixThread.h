// The calling thread's system id and a sleep in milliseconds.
#pragma once

#include <cstdint>

#include "qxCoreExport.h"

// The kernel's id of the calling thread (as ps -L shows it).
QX_CORE_API uint64_t qxPosixCurrentThreadId();
// Sleeps the whole time, also when a signal interrupts the sleep.
QX_CORE_API void qxPosixSleepMilliseconds(uint32_t milliseconds);
