/*
 * Registers the server capability rows of server_capability_bits.def, each bit number shifted into
 * a 64-bit value with its token and text. It also checks the table at compile time: 51 rows, bit
 * numbers strictly ascending and within 0 to 61.
 */
#include "qxServerCapabilityBitMask.h"

#include <array>

namespace {

constexpr std::array kBitNumbers = {
#define QX_SERVER_CAPABILITY_BIT(bit, token, text) bit,
#include "server_capability_bits.def"
#undef QX_SERVER_CAPABILITY_BIT
};

constexpr bool BitsAscendingBelowMarkers() {
  for (size_t i = 0; i < kBitNumbers.size(); ++i) {
    if (kBitNumbers[i] < 0 || kBitNumbers[i] >= 62) return false;  // bits 62 and 63 mark NO_CHANGE and NULL
    if (i > 0 && kBitNumbers[i] <= kBitNumbers[i - 1]) return false;
  }
  return true;
}

static_assert(kBitNumbers.size() == 51, "the server capability table has 51 rows");
static_assert(BitsAscendingBelowMarkers(), "server capability bits must ascend, unique, clear of the marker bits");

}  // namespace

qxServerCapabilityBitMask::~qxServerCapabilityBitMask() = default;

std::string qxServerCapabilityBitMask::GetClassNameA() const { return "qxServerCapabilityBitMask"; }

bool qxServerCapabilityBitMask::_RegisterValues() {
// uint64_t{1} keeps the shift 64-bit, so bit 40 yields 1 << 40 instead of shifting a 32-bit int
// past its width.
#define QX_SERVER_CAPABILITY_BIT(bit, token, text) _Register(uint64_t{1} << (bit), token, text);
#include "server_capability_bits.def"
#undef QX_SERVER_CAPABILITY_BIT
  return true;
}
