// The common form of the named mask classes: the three member sets in which
// they come (full with the value by value, full with the value by constant
// reference, reduced). A named class adds no field; it names itself, the key
// of its rows, and registers its rows once while core loads.
#pragma once

#include <cstdint>
#include <string>

#include "qxBitMask.h"

// Full member set over qxBitMask, the value passed as `Arg` (uint32_t or
// const uint32_t&). Assignment from a value stores it raw, sentinels included;
// |= goes through the virtual SetBits, which resets a NULL or NO_CHANGE mask.
#define QX_BITMASK_FULL_MEMBERS_OF(X, Base, Arg)                       \
 public:                                                                \
  X() : Base() {}                                                       \
  X(Arg value) : Base(value) {}                                         \
  X(const X& other) : Base(other) {}                                    \
  ~X() override {}                                                      \
  X& operator=(const X& other) {                                        \
    SetValue(other.GetValue());                                         \
    return *this;                                                       \
  }                                                                     \
  X& operator=(Arg value) {                                             \
    SetValue(value);                                                    \
    return *this;                                                       \
  }                                                                     \
  X& operator|=(Arg bits) {                                             \
    SetBits(bits);                                                      \
    return *this;                                                       \
  }                                                                     \
  X& operator|=(const X& other) {                                       \
    SetBits(other);                                                     \
    return *this;                                                       \
  }                                                                     \
  bool operator==(const X& other) const { return _EqualTo(other); }     \
  bool operator==(Arg value) const { return _EqualTo(value); }          \
  bool operator!=(const X& other) const { return _NotEqualTo(other); }  \
  bool operator!=(Arg value) const { return _NotEqualTo(value); }       \
  std::string GetClassNameA() const override { return #X; }            \
                                                                        \
 private:                                                               \
  bool _RegisterValues();                                               \
  static bool _registered;

#define QX_BITMASK_FULL_MEMBERS(X) QX_BITMASK_FULL_MEMBERS_OF(X, qxBitMask, uint32_t)
#define QX_BITMASK_FULL_REF_MEMBERS(X) QX_BITMASK_FULL_MEMBERS_OF(X, qxBitMask, const uint32_t&)
#define QX_BITMASK64_FULL_MEMBERS(X) QX_BITMASK_FULL_MEMBERS_OF(X, qxBitMask64, const uint64_t&)

// Reduced member set: constructors, copy assignment, the class name and the
// registration protected; the base's operators serve for the rest.
#define QX_BITMASK_REDUCED_MEMBERS(X)                                   \
 public:                                                                \
  X() : qxBitMask() {}                                                  \
  X(uint32_t value) : qxBitMask(value) {}                               \
  X(const X& other) : qxBitMask(other) {}                               \
  ~X() override {}                                                      \
  X& operator=(const X& other) {                                        \
    SetValue(other.GetValue());                                         \
    return *this;                                                       \
  }                                                                     \
                                                                        \
 protected:                                                             \
  std::string GetClassNameA() const override;                           \
  bool _RegisterValues();                                               \
                                                                        \
 private:                                                               \
  static bool _registered;
