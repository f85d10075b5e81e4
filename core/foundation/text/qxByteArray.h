// qxByteArray: a view of bytes owned elsewhere (what the sockets send and the
// hex writer reads). No behaviour of its own.
#pragma once

#include <cstdint>

struct qxByteArray {
  const uint8_t* data = nullptr;  // owned by the caller
  uint64_t count = 0;
};
