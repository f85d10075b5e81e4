// Registers the rows of every named mask class while core loads, class by
// class in the documented order: the 32-bit classes, the server-capability
// mask, then the 64-bit classes. The registries are function-local statics,
// so they exist by the first registration whatever the order of the sources.
#include "qxBitMaskRows.h"
#include "qxDisplayBitMasks.h"
#include "qxGenericBitMasks.h"
#include "qxMarketDataBitMasks.h"
#include "qxOrderBitMasks.h"
#include "qxProductBitMasks.h"
#include "qxSecurityBitMasks.h"
#include "qxServerCapabilityBitMask.h"

#define QX_BITMASK_CLASS(X, rows) bool X::_registered = X()._RegisterValues();
#define QX_BITMASK64_CLASS(X, rows) bool X::_registered = X()._RegisterValues();
#define QX_BITMASK_FOUNDATION_CLASS(X) bool X::_registered = X()._RegisterValues();
#include "bitmask_classes.def"
#undef QX_BITMASK_CLASS
#undef QX_BITMASK64_CLASS
#undef QX_BITMASK_FOUNDATION_CLASS

// The masks without rows register nothing; they answer true like every other.
bool qxGenericBitMask::_registered = qxGenericBitMask()._RegisterValues();
bool qxGenericBitMask64::_registered = qxGenericBitMask64()._RegisterValues();
bool qxExtendedAttributeHighlightBitMask::_registered = qxExtendedAttributeHighlightBitMask()._RegisterValues();
