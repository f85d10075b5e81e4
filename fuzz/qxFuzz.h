// Shared by the libFuzzer harnesses: an invariant check that stops the run
// with a readable message (libFuzzer then saves the input), and a copy of the
// input as text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

[[noreturn]] inline void qxFuzzFail(const char* condition, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: invariant broken: %s\n", file, line, condition);
  std::abort();
}

#define QX_FUZZ_CHECK(condition)                                      \
  do {                                                                \
    if (!(condition)) qxFuzzFail(#condition, __FILE__, __LINE__);     \
  } while (false)

inline std::string qxFuzzText(const uint8_t* data, size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}
