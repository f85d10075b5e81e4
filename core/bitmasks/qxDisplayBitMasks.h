// Display and workstation masks: flag sets of the trading screens and of the
// client API's data-object cache. Each class is a named mask over the 32-bit
// bit-mask base and registers its bit names while core loads.
#pragma once

#include <string>

#include "qxCoreExport.h"
#include "qxNamedBitMask.h"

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

// The targets to which the events of a keypad are delivered.
class QX_CORE_API qxHIDEventTargetFilterBitMask : public qxBitMask {
  QX_BITMASK_FULL_MEMBERS(qxHIDEventTargetFilterBitMask)
};

// The modifier keys held down with a key.
class QX_CORE_API qxKeyboardModifierBitMask : public qxBitMask {
  QX_BITMASK_REDUCED_MEMBERS(qxKeyboardModifierBitMask)

 public:
  // Each reads its bit of the stored value alone: a NULL or NO_CHANGE mask
  // answers false.
  bool IsShiftKeyDown() const { return (GetValue() & 0x1) != 0; }
  bool IsCtrlKeyDown() const { return (GetValue() & 0x2) != 0; }
  bool IsAltKeyDown() const { return (GetValue() & 0x4) != 0; }
};

// The product types that a screen shows.
class QX_CORE_API qxProductTypeGUIDisplayBaseBitMask : public qxBitMask {
  QX_BITMASK_REDUCED_MEMBERS(qxProductTypeGUIDisplayBaseBitMask)
};

// The levels of the product tree that can be selected.
class QX_CORE_API qxProductTreeSelectableNodeBaseBitMask : public qxBitMask {
  QX_BITMASK_REDUCED_MEMBERS(qxProductTreeSelectableNodeBaseBitMask)
};

// The drill-down state of an attribute in a tree view.
class QX_CORE_API qxAttributeTreeDrilldownBitMask : public qxBitMask {
  QX_BITMASK_FULL_MEMBERS(qxAttributeTreeDrilldownBitMask)
};

// The trend of a displayed value.
class QX_CORE_API qxAttributeTrendBitMask : public qxBitMask {
  QX_BITMASK_FULL_MEMBERS(qxAttributeTrendBitMask)
};

// The kinds of change of a displayed attribute.
class QX_CORE_API qxAttributeChangeBitMask : public qxBitMask {
  QX_BITMASK_FULL_MEMBERS(qxAttributeChangeBitMask)
};

// The modes of a database: threaded use, use without mutex locks, shared data
// structures. Bits 0x1 and 0x8 have no row.
class QX_CORE_API qxDatabaseModeBitMask : public qxBitMask {
  QX_BITMASK_FULL_MEMBERS(qxDatabaseModeBitMask)
};
