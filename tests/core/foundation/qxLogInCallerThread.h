// Test helper for programs whose tests read log lines from standard output or
// fake system calls process-wide: the log writes every entry in the caller's
// thread (forced flush), so a line is on standard output when its statement
// returns and no writer thread runs beside the test. Set before main, ahead
// of the log manager's creation; child processes inherit it.
#pragma once

#include <cstdlib>

inline const bool kLogInCallerThreadForTests = ::setenv("KVX_LOG_FORCE_FLUSH", "YES", 1) == 0;
