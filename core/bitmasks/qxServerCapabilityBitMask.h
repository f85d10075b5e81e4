// The 64-bit set of capabilities a server of the trading system announces;
// bit n stands for capability n as servers and clients exchange it.
#pragma once

#include <cstdint>
#include <string>

#include "qxBitMask.h"
#include "qxCoreExport.h"

class QX_CORE_API qxServerCapabilityBitMask : public qxBitMask64 {
 public:
  qxServerCapabilityBitMask() = default;
  qxServerCapabilityBitMask(const uint64_t& value) : qxBitMask64(value) {}
  qxServerCapabilityBitMask(const qxServerCapabilityBitMask& other) : qxBitMask64(other) {}
  ~qxServerCapabilityBitMask() override;

  std::string GetClassNameA() const override;

  using qxBitMask64::operator=;
  using qxBitMask64::operator==;
  using qxBitMask64::operator!=;
  using qxBitMask64::operator|=;
  qxServerCapabilityBitMask& operator=(const qxServerCapabilityBitMask& other) {
    qxBitMask64::operator=(other);
    return *this;
  }
  bool operator==(const qxServerCapabilityBitMask& other) const { return _EqualTo(other); }
  bool operator!=(const qxServerCapabilityBitMask& other) const { return _NotEqualTo(other); }
  qxServerCapabilityBitMask& operator|=(const qxServerCapabilityBitMask& bits) {
    SetBits(bits);
    return *this;
  }

 private:
  bool _RegisterValues();

  static bool _registered;
};
