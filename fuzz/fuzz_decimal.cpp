// The decimal's text reader. A refused text leaves the decimal unchanged; an
// accepted one prints a text that reads back to the same mantissa and places
// (the text shows at most 12 places, so beyond that to the cut value); every
// valid decimal, whatever its mantissa, prints a text that reads back; the
// character buffers are exactly the documented size.
#include <cstring>
#include <memory>

#include "qxDecimal.h"
#include "qxFuzz.h"

namespace {

constexpr unsigned char kShownPlaces = 12;

// The printed text of d read back must be d (cut to 12 places).
void CheckPrintsBack(const qxDecimal& d, char separator) {
  if (!d.IsValid()) return;
  const std::string text = d.GetAsString(separator);
  qxDecimal back(int64_t{7}, 1);
  QX_FUZZ_CHECK(back.SetFromString(text, separator).IsOK());
  if (d.GetDecimalPlaces() <= kShownPlaces) {
    QX_FUZZ_CHECK(back.GetValue() == d.GetValue());
    QX_FUZZ_CHECK(back.GetDecimalPlaces() == d.GetDecimalPlaces());
  } else {
    QX_FUZZ_CHECK(back.GetDecimalPlaces() == kShownPlaces);
  }

  // The caller's buffer holds exactly STRING_BUFFER_SIZE characters.
  std::unique_ptr<char[]> buffer(new char[qxDecimal::STRING_BUFFER_SIZE]);
  const unsigned int length = d.GetAsString(buffer.get(), separator);
  QX_FUZZ_CHECK(length < qxDecimal::STRING_BUFFER_SIZE);
  QX_FUZZ_CHECK(std::string(buffer.get(), length) == text);
  QX_FUZZ_CHECK(buffer[length] == '\0');
  const unsigned int logLength = d.GetAsLogString(buffer.get(), separator);
  QX_FUZZ_CHECK(std::string(buffer.get(), logLength) == text);
  QX_FUZZ_CHECK(d.GetAsLogString(separator) == text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  // The first byte picks the separator: '.', ',' or the byte itself.
  const char separator = data[0] < 100 ? '.' : data[0] < 200 ? ',' : static_cast<char>(data[0]);
  const std::string text = qxFuzzText(data + 1, size - 1);

  const qxDecimal before = qxDecimal::ConstructFromValueAndDecimalPlaces(-123456789, 4);
  qxDecimal d(before);
  if (d.SetFromString(text, separator).IsOK()) {
    QX_FUZZ_CHECK(d.IsValid());
    QX_FUZZ_CHECK(d.GetDecimalPlaces() <= qxDecimal::MAX_DECIMAL_PLACES);
    CheckPrintsBack(d, separator);
    // The constructor from text reads alike.
    const qxDecimal constructed(text, separator);
    QX_FUZZ_CHECK(constructed.GetValue() == d.GetValue() && constructed.GetDecimalPlaces() == d.GetDecimalPlaces());
  } else {
    QX_FUZZ_CHECK(d.IsValid() && d.GetValue() == before.GetValue() &&
                  d.GetDecimalPlaces() == before.GetDecimalPlaces());
    QX_FUZZ_CHECK(qxDecimal(text, separator).IsNull());
  }

  // Any mantissa and places, as the encoded form and the raw constructor
  // take them, prints a text that reads back.
  if (size >= 10) {
    int64_t mantissa = 0;
    std::memcpy(&mantissa, data + 1, sizeof(mantissa));
    const unsigned char places = data[9];
    qxDecimal encoded;
    encoded.SetFromEncodedValues(mantissa, places);
    CheckPrintsBack(encoded, separator);
    int64_t m = 0;
    unsigned char p = 0;
    encoded.GetAsEncodedValues(m, p);
    if (encoded.IsValid()) QX_FUZZ_CHECK(m == mantissa && p == places);
    if (places <= qxDecimal::MAX_DECIMAL_PLACES) {
      CheckPrintsBack(qxDecimal::ConstructFromValueAndDecimalPlaces(mantissa, places), separator);
    }
  }
  return 0;
}
