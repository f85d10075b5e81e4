// Export marker of the client API library: exported classes get default
// visibility, everything else stays hidden.
#pragma once

#define QX_CLIENT_API __attribute__((visibility("default")))
