// The string helper's readers: the integer parsers of every width, the
// view parser, the bool and double parsers, and the text utilities. Each
// reader is checked against its rule (the text is read as a C text, up to a
// NUL): a refused text leaves the target unchanged, an accepted one gives the
// number the digits make in the target's width, and the number prints back
// to a text that reads to it. The number-to-text routines write into a buffer
// of exactly FORMAT_BUFFER_SIZE bytes.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <type_traits>

#include <fuzzer/FuzzedDataProvider.h>

#include "qxBaseEnums.h"
#include "qxFuzz.h"
#include "qxStringHelper.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The digits after an optional '-' (signed only), up to the first NUL; false
// when the rule refuses the text. The value wraps in U.
template <typename U>
bool Model(const std::string& text, bool isSigned, U& value) {
  // Unsigned: a text whose first character is NUL is an empty C text that
  // gives 0 and succeeds, as the rule has always had it.
  if (!isSigned && !text.empty() && text[0] == '\0') {
    value = 0;
    return true;
  }
  const std::string c(text.c_str());
  size_t i = 0;
  bool negative = false;
  if (!c.empty() && c[0] == '-') {
    if (!isSigned) return false;
    negative = true;
    i = 1;
  }
  if (i >= c.size()) return false;
  U v = 0;
  for (; i < c.size(); ++i) {
    if (!IsDigit(c[i])) return false;
    v = static_cast<U>(v * 10u + static_cast<U>(c[i] - '0'));
  }
  value = negative ? static_cast<U>(U(0) - v) : v;
  return true;
}

template <typename T>
void CheckInteger(const std::string& text) {
  using U = std::make_unsigned_t<T>;
  const T before = static_cast<T>(77);
  T value = before;
  const bool accepted = qxStringHelper::SetFromString(text, value).IsOK();
  U expected = 0;
  const bool modelAccepts = Model<U>(text, std::is_signed_v<T>, expected);
  QX_FUZZ_CHECK(accepted == modelAccepts);
  if (!accepted) {
    QX_FUZZ_CHECK(value == before);
    return;
  }
  QX_FUZZ_CHECK(static_cast<U>(value) == expected);
  T back = static_cast<T>(5);
  QX_FUZZ_CHECK(qxStringHelper::SetFromString(qxStringHelper::GetAsString(value), back).IsOK());
  QX_FUZZ_CHECK(back == value);
}

void CheckView(const std::string& text) {
  unsigned int value = 9;
  const bool accepted = qxStringHelper::SetFromStringView(text, value).IsOK();
  bool modelAccepts = !text.empty();
  unsigned int expected = 0;
  for (char c : text) {
    if (!IsDigit(c)) modelAccepts = false;
    expected = expected * 10u + static_cast<unsigned int>(c - '0');
  }
  QX_FUZZ_CHECK(accepted == modelAccepts);
  QX_FUZZ_CHECK(value == (accepted ? expected : 9u));
}

void CheckBool(const std::string& text) {
  bool value = true;
  const bool accepted = qxStringHelper::SetFromString(text, value).IsOK();
  QX_FUZZ_CHECK(accepted == (text == "TRUE" || text == "FALSE"));
  QX_FUZZ_CHECK(value == (text == "TRUE"));
}

void CheckDouble(const std::string& text, char separator) {
  double value = 0.25;
  const bool accepted = qxStringHelper::SetFromString(text, value, separator).IsOK();
  // Optional '-', digits with at most one separator, at least one digit.
  const std::string c(text.c_str());
  size_t i = !c.empty() && c[0] == '-' ? 1 : 0;
  bool modelAccepts = true;
  bool separatorSeen = false;
  bool digitSeen = false;
  std::string plain = i == 1 ? "-" : "";
  size_t significant = 0;
  size_t digits = 0;
  for (; i < c.size(); ++i) {
    if (c[i] == separator) {
      if (separatorSeen) modelAccepts = false;
      separatorSeen = true;
      plain += '.';
    } else if (IsDigit(c[i])) {
      digitSeen = true;
      plain += c[i];
      ++digits;
      if (significant > 0 || c[i] != '0') ++significant;
    } else {
      modelAccepts = false;
    }
  }
  modelAccepts = modelAccepts && digitSeen;
  QX_FUZZ_CHECK(accepted == modelAccepts);
  if (!accepted) {
    QX_FUZZ_CHECK(value == 0.25);
    return;
  }
  // The nearest double to the number written, as the C library reads it.
  QX_FUZZ_CHECK(value == std::strtod(plain.c_str(), nullptr));
  (void)significant;
  (void)digits;
}

void CheckFormatters(FuzzedDataProvider& input) {
  // Exactly the documented room, so a write past it is caught.
  std::unique_ptr<char[]> buffer(new char[qxStringHelper::FORMAT_BUFFER_SIZE]);
  const auto checkLength = [&](uint32_t length) {
    QX_FUZZ_CHECK(length < qxStringHelper::FORMAT_BUFFER_SIZE);
    QX_FUZZ_CHECK(std::strlen(buffer.get()) == length);
  };
  const int32_t i32 = input.ConsumeIntegral<int32_t>();
  checkLength(qxStringHelper::FormatInt32(i32, buffer.get()));
  int parsed32 = 0;
  QX_FUZZ_CHECK(qxStringHelper::SetFromString(std::string(buffer.get()), parsed32).IsOK() && parsed32 == i32);
  checkLength(qxStringHelper::FormatUInt32(input.ConsumeIntegral<uint32_t>(), buffer.get()));
  const int64_t i64 = input.ConsumeIntegral<int64_t>();
  checkLength(qxStringHelper::FormatInt64(i64, buffer.get()));
  int64_t parsed64 = 0;
  QX_FUZZ_CHECK(qxStringHelper::SetFromString(std::string(buffer.get()), parsed64).IsOK() && parsed64 == i64);
  checkLength(qxStringHelper::FormatUInt64(input.ConsumeIntegral<uint64_t>(), buffer.get()));

  double d = 0;
  const uint64_t bits = input.ConsumeIntegral<uint64_t>();
  std::memcpy(&d, &bits, sizeof d);
  const int32_t places = input.ConsumeIntegral<int32_t>();
  const uint32_t length = qxStringHelper::FormatDouble(d, buffer.get(), places);
  checkLength(length);
  const int32_t shown = places < 0 ? 0 : places > 9 ? 9 : places;
  if (std::isfinite(d) && std::fabs(d) <= 2147483647.0) {
    // The positional form reads back within half a unit of its last place.
    double back = 0;
    QX_FUZZ_CHECK(qxStringHelper::SetFromString(std::string(buffer.get(), length), back, '.').IsOK());
    QX_FUZZ_CHECK(std::fabs(back - d) <= 0.5 / std::pow(10.0, shown) + std::fabs(d) * 1e-15);
  }
  (void)qxStringHelper::GetAsString(d, static_cast<unsigned int>(places));
  (void)qxStringHelper::GetAsString(static_cast<float>(d));
}

void CheckUtilities(const std::string& text, const std::string& other) {
  std::string trimmed = text;
  qxStringHelper::LeftTrim(trimmed);
  qxStringHelper::RightTrim(trimmed);
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  QX_FUZZ_CHECK(trimmed.empty() || (!blank(trimmed.front()) && !blank(trimmed.back())));
  QX_FUZZ_CHECK(text.find(trimmed) != std::string::npos);
  QX_FUZZ_CHECK(qxStringHelper::GetLeftTrimmed(qxStringHelper::GetRightTrimmed(text)) == trimmed);

  std::string upper = text;
  qxStringHelper::ToUpper(upper);
  std::string lower = text;
  qxStringHelper::ToLower(lower);
  QX_FUZZ_CHECK(upper.size() == text.size() && lower.size() == text.size());
  QX_FUZZ_CHECK(qxStringHelper::Compare(upper, lower, qxCaseSensitivityEnum(QX_CASE_SENSITIVITY_CASE_INSENSITIVE)));
  QX_FUZZ_CHECK(qxStringHelper::CompareAlphabetically(text, text, qxCaseSensitivityEnum(QX_CASE_SENSITIVITY_CASE_SENSITIVE)) == 0);
  (void)qxStringHelper::CompareAlphabetically(text, other, qxCaseSensitivityEnum(QX_CASE_SENSITIVITY_CASE_INSENSITIVE));
  (void)qxStringHelper::GetUppercaseAndUnderscoreFormatted(text);

  // Replacing a piece by itself changes nothing; by a longer text never
  // rescans what was inserted, so it ends.
  if (!other.empty() && other.size() <= 8) {
    std::string same = text;
    qxStringHelper::Replace(same, other, other);
    QX_FUZZ_CHECK(same == text);
    std::string longer = text;
    qxStringHelper::Replace(longer, other, other + other);
    QX_FUZZ_CHECK(longer.size() >= text.size());
    std::string stripped = text;
    qxStringHelper::Strip(stripped, other[0]);
    QX_FUZZ_CHECK(stripped.find(other[0]) == std::string::npos);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = qxFuzzText(data, size);
  CheckInteger<unsigned int>(text);
  CheckInteger<unsigned short>(text);
  CheckInteger<uint64_t>(text);
  CheckInteger<int>(text);
  CheckInteger<short>(text);
  CheckInteger<int64_t>(text);
  CheckView(text);
  CheckBool(text);
  CheckDouble(text, '.');
  CheckDouble(text, ',');
  if (size > 0) CheckDouble(text.substr(1), text[0]);

  FuzzedDataProvider input(data, size);
  CheckFormatters(input);
  const std::string first = input.ConsumeRandomLengthString(64);
  CheckUtilities(first, input.ConsumeRemainingBytesAsString());
  return 0;
}
