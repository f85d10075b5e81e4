// qxStringHelper: the one place where numbers, booleans and enumerations become
// text and text becomes values, plus the text utilities (trimming, case,
// comparison, replacement, filling to a width). Static members only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "qxBaseEnums.h"
#include "qxCoreExport.h"
#include "qxEnum.h"
#include "qxErrorEnum.h"

class qxDate;
class qxDateTime;
class qxDecimal;
class qxMoney;
class qxTime;

class QX_CORE_API qxStringHelper {
 public:
  qxStringHelper() = delete;

  // Room every Format* routine needs in the caller's buffer, NUL included.
  static constexpr uint32_t FORMAT_BUFFER_SIZE = 32;

  // ---- Parsers --------------------------------------------------------------
  // Each returns 0, or QX_ERR_INVALID_PARAMETER when the text is rejected; a
  // rejected text leaves the target unchanged (a bool becomes false). No
  // blanks, '+', exponent or separators are taken. The integer parsers do not
  // test for overflow: the value wraps in the target's width, callers rely on it.
  [[nodiscard]] static qxErrorEnum SetFromString(const std::string& text, unsigned int& value);
  [[nodiscard]] static qxErrorEnum SetFromString(const std::string& text, unsigned short& value);
  [[nodiscard]] static qxErrorEnum SetFromString(const std::string& text, uint64_t& value);
  [[nodiscard]] static qxErrorEnum SetFromString(const std::string& text, int& value);
  [[nodiscard]] static qxErrorEnum SetFromString(const std::string& text, short& value);
  [[nodiscard]] static qxErrorEnum SetFromString(const std::string& text, int64_t& value);
  // Reads exactly the view's length; a NUL inside it is a non-digit.
  [[nodiscard]] static qxErrorEnum SetFromStringView(std::string_view text, unsigned int& value);
  // Exactly "TRUE" or "FALSE".
  [[nodiscard]] static qxErrorEnum SetFromString(const std::string& text, bool& value);
  // Optional '-', digits with at most one separator, at least one digit;
  // the nearest double to the number written (infinite beyond the largest,
  // 0 below the smallest).
  [[nodiscard]] static qxErrorEnum SetFromString(const std::string& text, double& value, char separator);
  // A registered token of the target's class; on failure the target holds
  // what qxEnum::SetFromShortDescriptionString left in it.
  [[nodiscard]] static qxErrorEnum SetFromString(const std::string& text, qxEnum& value);
  // Any text; always succeeds.
  [[nodiscard]] static qxErrorEnum SetFromString(const std::string& text, std::string& value);
  // The value types' own text rules (an optional sign, digits, at most one
  // separator; money ends with its currency token).
  [[nodiscard]] static qxErrorEnum SetFromString(const std::string& text, qxDecimal& value, char separator);
  [[nodiscard]] static qxErrorEnum SetFromString(const std::string& text, qxMoney& value, char separator);
  // As the unsigned int parser; the number is stored as YYYYMMDD unchecked.
  [[nodiscard]] static qxErrorEnum SetFromString(const std::string& text, qxDate& value);
  // "HH:MM:SS" or "HH:MM".
  [[nodiscard]] static qxErrorEnum SetFromString(const std::string& text, qxTime& value);

  // ---- Printers -------------------------------------------------------------
  static std::string GetAsString(bool value);
  static std::string GetAsString(char value);  // the code as a signed number: 'A' gives "65"
  static std::string GetAsString(unsigned char value);
  static std::string GetAsString(short value);
  static std::string GetAsString(unsigned short value);
  static std::string GetAsString(int value);
  static std::string GetAsString(unsigned int value);
  static std::string GetAsString(int64_t value);  // also long, which is 64 bits here
  static std::string GetAsString(uint64_t value);
  static std::string GetAsString(double value);  // 9 places at most
  // The count is taken as a signed 32-bit number and clamped to 0..9.
  static std::string GetAsString(double value, unsigned int places);
  static std::string GetAsString(float value);
  static std::string GetAsString(const qxEnum& value);
  static std::string GetAsString(const std::string& value);
  // The value types' own texts: an empty text for a decimal or date that is
  // not valid, "INVALID" for such a time; a date-time prints without a test
  // of its state, "%d %b %Y %H:%M:%S" with milliseconds.
  static std::string GetAsString(const qxDecimal& value);
  static std::string GetAsString(const qxDate& value);
  static std::string GetAsString(const qxTime& value);
  static std::string GetAsString(const qxDateTime& value);
  // A C text would otherwise convert to bool silently and print "TRUE".
  static std::string GetAsString(const char* value) = delete;

  static void AppendAsString(std::string& text, bool value);
  static void AppendAsString(std::string& text, char value);
  static void AppendAsString(std::string& text, unsigned char value);
  static void AppendAsString(std::string& text, short value);
  static void AppendAsString(std::string& text, unsigned short value);
  static void AppendAsString(std::string& text, int value);
  static void AppendAsString(std::string& text, unsigned int value);
  static void AppendAsString(std::string& text, int64_t value);
  static void AppendAsString(std::string& text, uint64_t value);
  static void AppendAsString(std::string& text, double value);
  static void AppendAsString(std::string& text, double value, unsigned int places);
  static void AppendAsString(std::string& text, float value);
  static void AppendAsString(std::string& text, const qxEnum& value);
  static void AppendAsString(std::string& text, const std::string& value);
  static void AppendAsString(std::string& text, const qxDecimal& value);
  static void AppendAsString(std::string& text, const qxDate& value);
  static void AppendAsString(std::string& text, const qxTime& value);
  static void AppendAsString(std::string& text, const qxDateTime& value);
  // A null pointer appends nothing.
  static void AppendAsString(std::string& text, const char* value);

  // ---- Number-to-text routines ------------------------------------------------
  // Each writes a NUL-terminated text into buffer (FORMAT_BUFFER_SIZE bytes)
  // and returns its length. Doubles: fixed point with at most `places` (0..9)
  // fraction digits, no trailing fraction zeros, no point for whole numbers,
  // exact halves to the odd-or-zero kept digits, "%e" beyond 2147483647.
  static uint32_t FormatDouble(double value, char* buffer, int32_t places);
  static uint32_t FormatInt32(int32_t value, char* buffer);
  static uint32_t FormatUInt32(uint32_t value, char* buffer);
  static uint32_t FormatInt64(int64_t value, char* buffer);
  static uint32_t FormatUInt64(uint64_t value, char* buffer);
  // Reverses first..last, both included; nothing unless first lies before last.
  static void ReverseChars(char* first, char* last);

  // ---- Text utilities -------------------------------------------------------
  // Blanks are exactly space, tab, line feed and carriage return.
  static void LeftTrim(std::string& text);
  static void RightTrim(std::string& text);
  // Removes the trailing characters that occur in `characters`.
  static void RightTrim(std::string& text, const std::string& characters);
  static std::string GetLeftTrimmed(const std::string& text);
  static std::string GetRightTrimmed(const std::string& text);

  static void ToUpper(std::string& text);
  static void ToLower(std::string& text);
  // ASCII letters only, whatever the process locale.
  static bool IsUppercase(char c);
  static bool IsLowercase(char c);
  // "camelCaseName" gives "CAMEL_CASE_NAME".
  static std::string GetUppercaseAndUnderscoreFormatted(const std::string& text);

  // Left to right, never scanning an inserted replacement again.
  static void Replace(std::string& text, const std::string& find, const std::string& replacement);
  static void Strip(std::string& text, char c);
  static void PadLeft(std::string& text, const uint32_t width, const char fill);
  static void PadRight(std::string& text, const uint32_t width, const char fill);

  // False for any sensitivity other than the two defined ones.
  static bool Compare(const std::string& a, const std::string& b, const qxCaseSensitivityEnum& sensitivity);
  // Case-sensitive: -1, 0 or 1. Case-insensitive: the difference of the first
  // differing lower-case bytes. Any other sensitivity: 0.
  static int CompareAlphabetically(const std::string& a, const std::string& b,
                                   const qxCaseSensitivityEnum& sensitivity);
};
