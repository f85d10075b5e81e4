// Export marker of the messaging library: exported classes get default
// visibility, everything else stays hidden.
#pragma once

#define QX_MESSAGING_API __attribute__((visibility("default")))
