/*
 * Splits a dotted version text with qxStringParser into three numbers and compares the first two
 * with those of QX_VERSION_NUMBER. A single function-local instance serves every caller.
 */
#include "qxVersionNumber.h"

#include <cstdlib>

#include "qxStringParser.h"

namespace {

// atoi's reading without its undefined behaviour on overflow.
uint32_t ReadNumber(const std::string& piece) {
  const long value = std::strtol(piece.c_str(), nullptr, 10);
  // The long is narrowed through int32_t so that its low 32 bits are kept as unsigned: "-1" gives
  // 4294967295.
  return static_cast<uint32_t>(static_cast<int32_t>(value));
}

}  // namespace

qxVersionNumber& qxVersionNumber::GetInstance() {
  static qxVersionNumber instance;
  return instance;
}

void qxVersionNumber::GetMajorMinorSubVersionParts(const std::string& version, uint32_t& major, uint32_t& minor,
                                                   uint32_t& sub) const {
  qxStringParser parser(version);
  uint32_t* const parts[3] = {&major, &minor, &sub};
  // Parts left over once the text runs out stay 0, so "2.5" gives 2, 5 and 0.
  for (uint32_t* part : parts) {
    *part = parser.IsFullyParsed() ? 0u : ReadNumber(parser.GetSubString('.'));
  }
}

bool qxVersionNumber::IsCompatibleVersionNumber(const std::string& version) const {
  uint32_t major = 0, minor = 0, sub = 0;
  uint32_t ownMajor = 0, ownMinor = 0, ownSub = 0;
  GetMajorMinorSubVersionParts(version, major, minor, sub);
  GetMajorMinorSubVersionParts(GetVersionNumber(), ownMajor, ownMinor, ownSub);
  return major == ownMajor && minor == ownMinor;
}
