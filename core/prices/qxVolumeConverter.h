// Volume converters: an order or trade volume to and from the text of one
// volume notation (raw digits, or thousands and millions with k and M), the
// characters that may be typed in it and the increment at a volume.
// qxVolumeConverterHelper hands out one shared converter per notation and
// clones it for callers that want their own.
#pragma once

#include <cstdint>
#include <string>

#include "qxCoreExport.h"
#include "qxTradingScreenEnums.h"
#include "qxValueWrapper.h"

// 32-bit volume: NULL 4294967295, NO_CHANGE 4294967294.
using qxVolume32 = qxValueWrapper<unsigned int, -1, -2>;
// 64-bit volume: NULL 9223372036854775807, NO_CHANGE 9223372036854775806.
using qxVolume64 = qxValueWrapper<int64_t, 9223372036854775807, 9223372036854775806>;

class QX_CORE_API qxVolumeConverter {
 public:
  virtual ~qxVolumeConverter() = default;

  // A new converter of this one's class; the caller deletes it.
  virtual qxVolumeConverter* Clone() const = 0;
  // Replaces text with the volume's text; NULL and NO_CHANGE give "".
  virtual void GetAsString(const qxVolume64& volume, std::string& text) const = 0;
  virtual void GetAsString(const qxVolume32& volume, std::string& text) const = 0;
  // The step that applies at the volume.
  virtual unsigned int GetIncrement(const qxVolume32& volume) const = 0;
  // Whether the character may be typed; codes outside printable ASCII
  // (control characters, negative codes, above 127) always may.
  virtual bool IsValidChar(int character) const = 0;
  // True when the text gave a volume (an empty text gives NULL and true).
  // On false the volume is NULL, except the raw text 4294967294, which leaves
  // NO_CHANGE. flag marks a text that is a number the notation cannot take
  // (no digits after a point, places without a suffix, out of range).
  virtual bool SetFromString(const std::string& text, qxVolume32& volume, bool& flag) const = 0;

 protected:
  qxVolumeConverter() = default;
  qxVolumeConverter(const qxVolumeConverter&) = default;
  qxVolumeConverter& operator=(const qxVolumeConverter&) = default;
};

// Plain decimal digits; increment 1.
class QX_CORE_API qxVolumeConverter_Raw : public qxVolumeConverter {
 public:
  qxVolumeConverter* Clone() const override;
  void GetAsString(const qxVolume64& volume, std::string& text) const override;
  void GetAsString(const qxVolume32& volume, std::string& text) const override;
  unsigned int GetIncrement(const qxVolume32& volume) const override;
  bool IsValidChar(int character) const override;
  bool SetFromString(const std::string& text, qxVolume32& volume, bool& flag) const override;
};

// Thousands as "1.234k" and millions as "1.234567M"; fraction digits beyond
// the notation's places are cut, never rounded up, and trailing zeros dropped.
class QX_CORE_API qxVolumeConverter_Abbreviated : public qxVolumeConverter {
 public:
  qxVolumeConverter* Clone() const override;
  void GetAsString(const qxVolume64& volume, std::string& text) const override;
  void GetAsString(const qxVolume32& volume, std::string& text) const override;
  unsigned int GetIncrement(const qxVolume32& volume) const override;
  bool IsValidChar(int character) const override;
  bool SetFromString(const std::string& text, qxVolume32& volume, bool& flag) const override;

  // Places written and read with the suffix M and with k.
  virtual uint8_t GetMillionsDecimalPlaces() const { return 6; }
  virtual uint8_t GetThousandsDecimalPlaces() const { return 3; }

 private:
  void _GetAbbreviatedString(const qxVolume64& volume, std::string& text) const;
  void _GetAbbreviatedString(const qxVolume32& volume, std::string& text) const;
  // Sign, whole part of magnitude / divisor, the fraction cut to the places
  // of the scale, trailing zeros dropped, then the suffix.
  void _Format(bool negative, uint64_t magnitude, std::string& text) const;
};

// The abbreviated notation with one place for both k and M ("1.2M").
class QX_CORE_API qxVolumeConverter_Abbreviated_1DP : public qxVolumeConverter_Abbreviated {
 public:
  qxVolumeConverter* Clone() const override;
  uint8_t GetMillionsDecimalPlaces() const override { return 1; }
  uint8_t GetThousandsDecimalPlaces() const override { return 1; }
};

// Static entry points by volume format: 15301 abbreviated, 15302 abbreviated
// with one place, every other value raw.
class QX_CORE_API qxVolumeConverterHelper {
 public:
  // A new converter of the format's class; the caller deletes it.
  static qxVolumeConverter* CreateVolumeConverter(const qxVolumeFormatEnum& format);
  // The volume's text in the format into text; true (every format has a
  // converter).
  static bool GetFormattedDisplayVolume(const qxVolume64& volume, const qxVolumeFormatEnum& format,
                                        std::string& text);
  static bool GetFormattedDisplayVolume(const qxVolume32& volume, const qxVolumeFormatEnum& format,
                                        std::string& text);

 private:
  qxVolumeConverterHelper() = default;
  // The shared converter of the format, built on first use.
  static const qxVolumeConverter* _GetVolumeConverter(const qxVolumeFormatEnum& format);
};
