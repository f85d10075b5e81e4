#include "qxVolumeConverter.h"

#include "qxDecimal.h"
#include "qxStringHelper.h"

namespace {

constexpr uint64_t kThousand = 1000;
constexpr uint64_t kMillion = 1000000;
// The largest ordinary 32-bit volume; the two numbers above it are NULL and
// NO_CHANGE.
constexpr uint64_t kMaxVolume32 = 4294967293u;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Characters every notation lets through: control characters and everything
// outside ASCII (negative codes included).
bool IsOutsidePrintableAscii(int character) { return character < 32 || character > 127; }

uint64_t Magnitude(int64_t value) {
  return value < 0 ? 0u - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}

}  // namespace

// ---- raw ---------------------------------------------------------------------

qxVolumeConverter* qxVolumeConverter_Raw::Clone() const { return new qxVolumeConverter_Raw(*this); }

void qxVolumeConverter_Raw::GetAsString(const qxVolume64& volume, std::string& text) const {
  if (!volume.IsValid()) {
    text.clear();
    return;
  }
  text = qxStringHelper::GetAsString(volume.GetValue());
}

void qxVolumeConverter_Raw::GetAsString(const qxVolume32& volume, std::string& text) const {
  if (!volume.IsValid()) {
    text.clear();
    return;
  }
  text = qxStringHelper::GetAsString(volume.GetValue());
}

unsigned int qxVolumeConverter_Raw::GetIncrement(const qxVolume32& /*volume*/) const { return 1; }

bool qxVolumeConverter_Raw::IsValidChar(int character) const {
  return (character >= '0' && character <= '9') || IsOutsidePrintableAscii(character);
}

bool qxVolumeConverter_Raw::SetFromString(const std::string& text, qxVolume32& volume, bool& flag) const {
  flag = false;
  volume.SetNull();
  if (text.empty()) return true;
  uint64_t number = 0;
  for (const char c : text) {
    if (!IsDigit(c)) return false;
    number = number * 10 + static_cast<uint64_t>(c - '0');
    // Anything above the NULL number is refused; stop before the sum wraps.
    if (number > 4294967295u) return false;
  }
  // The two reserved numbers are stored (they read as NULL and NO_CHANGE) but
  // are not volumes a user can enter.
  volume = static_cast<unsigned int>(number);
  return number <= kMaxVolume32;
}

// ---- abbreviated ---------------------------------------------------------------

qxVolumeConverter* qxVolumeConverter_Abbreviated::Clone() const {
  return new qxVolumeConverter_Abbreviated(*this);
}

void qxVolumeConverter_Abbreviated::GetAsString(const qxVolume64& volume, std::string& text) const {
  _GetAbbreviatedString(volume, text);
}

void qxVolumeConverter_Abbreviated::GetAsString(const qxVolume32& volume, std::string& text) const {
  _GetAbbreviatedString(volume, text);
}

void qxVolumeConverter_Abbreviated::_GetAbbreviatedString(const qxVolume64& volume, std::string& text) const {
  if (!volume.IsValid()) {
    text.clear();
    return;
  }
  const int64_t value = volume.GetValue();
  _Format(value < 0, Magnitude(value), text);
}

void qxVolumeConverter_Abbreviated::_GetAbbreviatedString(const qxVolume32& volume, std::string& text) const {
  if (!volume.IsValid()) {
    text.clear();
    return;
  }
  _Format(false, volume.GetValue(), text);
}

// The quotient of a whole volume by 1000 or 1000000 has at most six fraction
// digits, so it is formed exactly in integers: the same digits a double
// quotient held at 8 places gives, and still right for 64-bit volumes beyond
// the precision of a double.
void qxVolumeConverter_Abbreviated::_Format(bool negative, uint64_t magnitude, std::string& text) const {
  uint64_t divisor = 1;
  unsigned int divisorDigits = 0;
  unsigned int places = 0;
  char suffix = '\0';
  if (magnitude >= kMillion) {
    divisor = kMillion;
    divisorDigits = 6;
    places = GetMillionsDecimalPlaces();
    suffix = 'M';
  } else if (magnitude >= kThousand) {
    divisor = kThousand;
    divisorDigits = 3;
    places = GetThousandsDecimalPlaces();
    suffix = 'k';
  }
  const uint64_t whole = magnitude / divisor;
  uint64_t fraction = magnitude % divisor;
  // Cut to the notation's places (never rounded up); extra places would only
  // be zeros, which are dropped below.
  unsigned int digits = divisorDigits;
  while (digits > places) {
    fraction /= 10;
    --digits;
  }
  while (digits > 0 && fraction % 10 == 0) {
    fraction /= 10;
    --digits;
  }
  text.clear();
  if (negative) text += '-';
  text += qxStringHelper::GetAsString(whole);
  if (digits > 0) {
    std::string fractionText = qxStringHelper::GetAsString(fraction);
    text += '.';
    text.append(digits - fractionText.size(), '0');
    text += fractionText;
  }
  if (suffix != '\0') text += suffix;
}

unsigned int qxVolumeConverter_Abbreviated::GetIncrement(const qxVolume32& volume) const {
  if (!volume.IsValid()) return 10;
  const unsigned int v = volume.GetValue();
  if (v < 1000u) return 10;
  if (v < 10000u) return 100;
  if (v < 100000u) return 1000;
  if (v < 1000000u) return 10000;
  if (v < 10000000u) return 100000;
  return 1000000;
}

bool qxVolumeConverter_Abbreviated::IsValidChar(int character) const {
  switch (character) {
    case '.':
    case 'k':
    case 'K':
    case 'm':
    case 'M':
      return true;
    default:
      return (character >= '0' && character <= '9') || IsOutsidePrintableAscii(character);
  }
}

bool qxVolumeConverter_Abbreviated::SetFromString(const std::string& text, qxVolume32& volume,
                                                  bool& flag) const {
  flag = false;
  volume.SetNull();
  if (text.empty()) return true;

  std::string number(text);
  int64_t multiplier = 1;
  unsigned int places = 0;
  const char last = text.back();
  if (last == 'M' || last == 'm') {
    multiplier = static_cast<int64_t>(kMillion);
    places = GetMillionsDecimalPlaces();
    number.pop_back();
  } else if (last == 'K' || last == 'k') {
    multiplier = static_cast<int64_t>(kThousand);
    places = GetThousandsDecimalPlaces();
    number.pop_back();
  } else if (last == '.') {
    flag = true;
    return false;
  } else if (!IsDigit(last)) {
    return false;
  }

  qxDecimal value;
  if (!value.SetFromString(number, '.').IsOK()) return false;
  if (value.GetDecimalPlaces() > places) {
    if (places == 0) flag = true;
    return false;
  }
  const qxDecimal scaled = value * qxDecimal(multiplier, 0);
  // A product beyond the mantissa, a negative volume and the numbers from
  // NO_CHANGE up are all outside what a volume can hold.
  if (!scaled.IsValid()) {
    flag = true;
    return false;
  }
  const int64_t whole = scaled.GetIntegerPart();
  if (whole < 0 || static_cast<uint64_t>(whole) > kMaxVolume32) {
    flag = true;
    return false;
  }
  volume = static_cast<unsigned int>(whole);
  return true;
}

// ---- abbreviated, one place --------------------------------------------------

qxVolumeConverter* qxVolumeConverter_Abbreviated_1DP::Clone() const {
  return new qxVolumeConverter_Abbreviated_1DP(*this);
}

// ---- helper ------------------------------------------------------------------

const qxVolumeConverter* qxVolumeConverterHelper::_GetVolumeConverter(const qxVolumeFormatEnum& format) {
  // Each shared converter is made on its first hand-out (thread-safe local
  // statics) and lives until the library unloads.
  switch (format.GetValue()) {
    case QX_VOLUME_FORMAT_ABBREVIATED: {
      static const qxVolumeConverter_Abbreviated abbreviated;
      return &abbreviated;
    }
    case QX_VOLUME_FORMAT_ABBREVIATED_1DP: {
      static const qxVolumeConverter_Abbreviated_1DP abbreviated1DP;
      return &abbreviated1DP;
    }
    default: {
      static const qxVolumeConverter_Raw raw;
      return &raw;
    }
  }
}

qxVolumeConverter* qxVolumeConverterHelper::CreateVolumeConverter(const qxVolumeFormatEnum& format) {
  return _GetVolumeConverter(format)->Clone();
}

bool qxVolumeConverterHelper::GetFormattedDisplayVolume(const qxVolume64& volume, const qxVolumeFormatEnum& format,
                                                        std::string& text) {
  const qxVolumeConverter* converter = _GetVolumeConverter(format);
  if (converter == nullptr) {
    text.clear();
    return false;
  }
  converter->GetAsString(volume, text);
  return true;
}

bool qxVolumeConverterHelper::GetFormattedDisplayVolume(const qxVolume32& volume, const qxVolumeFormatEnum& format,
                                                        std::string& text) {
  const qxVolumeConverter* converter = _GetVolumeConverter(format);
  if (converter == nullptr) {
    text.clear();
    return false;
  }
  converter->GetAsString(volume, text);
  return true;
}
