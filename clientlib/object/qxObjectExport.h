// Export marker of the data-object library: exported classes get default
// visibility, everything else stays hidden.
#pragma once

#define QX_OBJECT_API __attribute__((visibility("default")))
