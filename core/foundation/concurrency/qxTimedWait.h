// The deadline rule of every timed wait: a relative time in seconds becomes an
// absolute wall-clock deadline from the current time read in whole milliseconds.
#pragma once

#include <cstdint>

#include <time.h>

#include "qxCoreExport.h"

// Whole seconds (an unsigned 32-bit count) and nanoseconds of a relative time.
// A negative or NaN time counts as 0; a time beyond the 32-bit count is capped.
QX_CORE_API void qxTimedWaitSplitSeconds(double seconds, uint32_t& wholeSeconds, uint32_t& nanoseconds);

// Now, truncated to milliseconds, plus the relative time, normalised so that the
// nanoseconds stay below one second.
QX_CORE_API struct timespec qxTimedWaitDeadline(uint32_t wholeSeconds, uint32_t nanoseconds);
