// Export marker of the core library: classes and functions that programs and
// the other libraries call are built with default visibility, the rest hidden.
#pragma once

#define QX_CORE_API __attribute__((visibility("default")))
