// Display and workstation masks: flag sets of the trading screens and of the
// client API's data-object cache. Each class is a named mask over the 32-bit
// bit-mask base and registers its bit names while core loads.
#pragma once

#include <string>

#include "qxBitMask.h"
#include "qxCoreExport.h"

// The options of a data-object cache observer: OBSERVE (keep receiving
// updates), NOTIFY_SNAPSHOT (be told of the snapshot), ASYNC.
class QX_CORE_API qxDataObjectCacheObserverBitMask : public qxBitMask {
 public:
  enum : unsigned int { OBSERVE = 0x1, NOTIFY_SNAPSHOT = 0x2, ASYNC = 0x4 };

  qxDataObjectCacheObserverBitMask() : qxBitMask() {}
  qxDataObjectCacheObserverBitMask(unsigned int value) : qxBitMask(value) {}
  qxDataObjectCacheObserverBitMask(const qxDataObjectCacheObserverBitMask& other) : qxBitMask(other) {}
  ~qxDataObjectCacheObserverBitMask() override {}

  qxDataObjectCacheObserverBitMask& operator=(const qxDataObjectCacheObserverBitMask& other) {
    SetValue(other.GetValue());
    return *this;
  }
  qxDataObjectCacheObserverBitMask& operator=(unsigned int value) {
    SetValue(value);
    return *this;
  }
  qxDataObjectCacheObserverBitMask& operator|=(unsigned int bits) {
    SetBits(bits);
    return *this;
  }
  qxDataObjectCacheObserverBitMask& operator|=(const qxDataObjectCacheObserverBitMask& other) {
    SetBits(other);
    return *this;
  }
  bool operator==(const qxDataObjectCacheObserverBitMask& other) const { return GetValue() == other.GetValue(); }
  bool operator==(unsigned int value) const { return GetValue() == value; }
  bool operator!=(const qxDataObjectCacheObserverBitMask& other) const { return GetValue() != other.GetValue(); }
  bool operator!=(unsigned int value) const { return GetValue() != value; }

  std::string GetClassNameA() const override { return "qxDataObjectCacheObserverBitMask"; }

 private:
  bool _RegisterValues();
  static bool _registered;
};
