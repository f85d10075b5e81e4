// Export marker of the Dorvel library: the classes that the trading system's
// programs call are built with default visibility, the rest hidden.
#pragma once

#define QX_DORVEL_API __attribute__((visibility("default")))
