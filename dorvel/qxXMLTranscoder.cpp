/*
 * Converts text between UTF-8, UTF-16 and wide form by decoding one code point at a time with the
 * helpers in the anonymous namespace and encoding it again. ASCII takes a fast path, copied unit
 * by unit. Malformed UTF-8 bytes and NUL bytes become byte marks in U+DC00..U+DCFF. These are lone
 * low surrogates, which DecodeUtf16 later reads as U+FFFD and which IsByteMark, IsUtf8Text and
 * IsXMLText recognise. Equals walks both texts side by side with the same decoders, and the
 * null-terminated entry points treat a null pointer as the empty text.
 */
#include "qxXMLTranscoder.h"

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
// A byte mark is BYTE_MARK plus a byte value: 0 for NUL, or 0x80..0xFF for a malformed lead byte.
// That gives U+DC00 and U+DC80..U+DCFF, all inside the low-surrogate range.
constexpr char32_t BYTE_MARK = 0xDC00;

bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Decodes one UTF-8 character at text[i], advancing i; for anything that is
// not well-formed UTF-8, the byte mark of the byte at text[i] (one byte
// consumed), which no decoded character equals.
char32_t DecodeUtf8(std::string_view text, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) {
    ++i;
    return lead;
  }
  size_t count = 0;
  char32_t c = 0;
  char32_t minimum = 0;
  // 0xC0 and 0xC1 are left out because every two-byte form starting with them is overlong; leads
  // from 0xF5 up would start values beyond U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) {
    count = 1;
    c = lead & 0x1F;
    minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    count = 2;
    c = lead & 0x0F;
    minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    count = 3;
    c = lead & 0x07;
    minimum = 0x10000;
  } else {
    ++i;
    return BYTE_MARK + lead;
  }
  // Fewer than count + 1 bytes remain. For example, lead 0xE2 with one byte after it gives size -
  // i = 2, not above count 2, so the lead alone becomes a mark.
  if (text.size() - i <= count) {
    ++i;
    return BYTE_MARK + lead;
  }
  for (size_t k = 1; k <= count; ++k) {
    const unsigned char next = byte(i + k);
    // On a bad continuation only the lead is consumed, so the next byte is decoded on its own.
    if ((next & 0xC0) != 0x80) {
      ++i;
      return BYTE_MARK + lead;
    }
    c = (c << 6) | (next & 0x3F);
  }
  // Worked: E2 82 AC builds 0x2, then 0x82, then 0x20AC, which passes. E0 80 80 builds 0, below
  // the 0x800 minimum, and is refused as overlong. Encoded surrogates are refused so that no
  // decoded character equals a byte mark.
  if (c < minimum || c > 0x10FFFF || IsHighSurrogate(c) || IsLowSurrogate(c)) {
    ++i;
    return BYTE_MARK + lead;
  }
  i += count + 1;
  return c;
}

void AppendCodePointAsUtf16(char32_t c, qxXMLString& out) {
  if (c < 0x10000) {
    out.push_back(static_cast<XMLCh>(c));
  } else {
    // Example: U+1F600 less 0x10000 is 0xF600. Its top ten bits, 0x3D, give D83D, and its low ten
    // bits, 0x200, give DE00.
    c -= 0x10000;
    out.push_back(static_cast<XMLCh>(0xD800 + (c >> 10)));
    out.push_back(static_cast<XMLCh>(0xDC00 + (c & 0x3FF)));
  }
}

// Callers pass only values up to U+10FFFF, since wide input is clamped to U+FFFD and DecodeUtf16
// cannot exceed that range.
void AppendCodePointAsUtf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// Decodes one UTF-16 character at text[i] (length known), advancing i.
char32_t DecodeUtf16(const XMLCh* text, size_t length, size_t& i) {
  // A high surrogate pairs only with a low one before length. Otherwise it is consumed alone and
  // gives U+FFFD, as a lone low surrogate does.
  const char32_t c = text[i++];
  if (IsHighSurrogate(c)) {
    if (i < length && IsLowSurrogate(text[i])) {
      const char32_t low = text[i++];
      return 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
    }
    return REPLACEMENT;
  }
  if (IsLowSurrogate(c)) return REPLACEMENT;
  return c;
}

size_t Length(const XMLCh* text) {
  size_t n = 0;
  while (text[n] != 0) ++n;
  return n;
}

}  // namespace

void qxXMLTranscoder::AppendUtf8AsUtf16(std::string_view utf8, qxXMLString& out) {
  // Each UTF-8 byte yields at most one UTF-16 unit (a four-byte character gives two), so this
  // reservation is an upper bound.
  out.reserve(out.size() + utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    const unsigned char b = static_cast<unsigned char>(utf8[i]);
    // NUL is marked rather than copied, so the result holds no terminator inside the text.
    if (b == 0) {
      out.push_back(static_cast<XMLCh>(BYTE_MARK));
      ++i;
    } else if (b < 0x80) {
      out.push_back(b);
      ++i;
    } else {
      AppendCodePointAsUtf16(DecodeUtf8(utf8, i), out);
    }
  }
}

void qxXMLTranscoder::AppendUtf16AsUtf8(const XMLCh* text, size_t length, std::string& out) {
  // Only a lower bound, because non-ASCII units expand to several bytes.
  out.reserve(out.size() + length);
  size_t i = 0;
  while (i < length) {
    if (text[i] < 0x80) {
      out.push_back(static_cast<char>(text[i]));
      ++i;
    } else {
      AppendCodePointAsUtf8(DecodeUtf16(text, length, i), out);
    }
  }
}

void qxXMLTranscoder::AppendUtf16AsUtf8(const XMLCh* text, std::string& out) {
  if (text != nullptr) AppendUtf16AsUtf8(text, Length(text), out);
}

void qxXMLTranscoder::AppendWideAsUtf16(std::wstring_view wide, qxXMLString& out) {
  out.reserve(out.size() + wide.size());
  for (const wchar_t w : wide) {
    char32_t c = static_cast<char32_t>(w);
    // Surrogates and values beyond U+10FFFF cannot be encoded, so they become U+FFFD.
    if (c > 0x10FFFF || IsHighSurrogate(c) || IsLowSurrogate(c)) c = REPLACEMENT;
    AppendCodePointAsUtf16(c, out);
  }
}

void qxXMLTranscoder::AppendUtf16AsWide(const XMLCh* text, std::wstring& out) {
  if (text == nullptr) return;
  const size_t length = Length(text);
  out.reserve(out.size() + length);
  // Each wchar_t holds a whole code point, so pairs are joined; byte marks read back as U+FFFD.
  size_t i = 0;
  while (i < length) out.push_back(static_cast<wchar_t>(DecodeUtf16(text, length, i)));
}

std::string qxXMLTranscoder::WideToUtf8(std::wstring_view wide) {
  std::string out;
  out.reserve(wide.size());
  for (const wchar_t w : wide) {
    char32_t c = static_cast<char32_t>(w);
    if (c > 0x10FFFF || IsHighSurrogate(c) || IsLowSurrogate(c)) c = REPLACEMENT;
    AppendCodePointAsUtf8(c, out);
  }
  return out;
}

bool qxXMLTranscoder::Equals(const XMLCh* text, std::string_view utf8) {
  if (text == nullptr) return utf8.empty();
  size_t i = 0;
  // ASCII on both sides compares unit by unit; the rest is compared by
  // code point.
  while (text[0] != 0 || i < utf8.size()) {
    // One side has ended before the other, so the texts differ.
    if (text[0] == 0 || i >= utf8.size()) return false;
    const unsigned char b = static_cast<unsigned char>(utf8[i]);
    if (text[0] < 0x80 && b < 0x80) {
      if (text[0] != b) return false;
      ++text;
      ++i;
      continue;
    }
    size_t k = 0;
    // A length of 2 lets a high surrogate see its partner, and 1 keeps the decoder off the
    // terminator. A byte mark here gives U+FFFD, while a bad UTF-8 byte gives a mark, so the two
    // never compare equal.
    const char32_t mine = DecodeUtf16(text, text[1] == 0 ? 1 : 2, k);
    text += k;
    if (DecodeUtf8(utf8, i) != mine) return false;
  }
  return true;
}

bool qxXMLTranscoder::IsByteMark(XMLCh c, unsigned char& byte) {
  const char32_t value = c;
  // Accepts U+DC00 (the NUL mark) and U+DC80..U+DCFF; U+DC01..U+DC7F are plain lone surrogates,
  // not marks.
  if (value != BYTE_MARK && (value < BYTE_MARK + 0x80 || value > BYTE_MARK + 0xFF)) return false;
  byte = static_cast<unsigned char>(value - BYTE_MARK);
  return true;
}

bool qxXMLTranscoder::IsUtf8Text(std::string_view text, unsigned char& bad) {
  size_t i = 0;
  while (i < text.size()) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    // NUL decodes to 0, and every malformed byte decodes to a mark in the low-surrogate range, so
    // these two tests catch both failures. bad takes the lead byte, which is 0 for a NUL.
    const char32_t c = DecodeUtf8(text, i);
    if (c == 0 || IsLowSurrogate(c)) {
      bad = lead;
      return false;
    }
  }
  return true;
}

bool qxXMLTranscoder::IsXMLText(const XMLCh* text, XMLCh& bad) {
  if (text == nullptr) return true;
  for (; *text != 0; ++text) {
    const XMLCh c = *text;
    if (c >= 0x20 && c < 0xD800) continue;
    if (c == 0x9 || c == 0xA || c == 0xD) continue;
    if (c >= 0xE000 && c <= 0xFFFD) continue;
    // text[1] is at worst the terminator, so the look-ahead stays in bounds; a valid pair is
    // skipped as one.
    if (IsHighSurrogate(c) && IsLowSurrogate(text[1])) {
      ++text;
      continue;
    }
    bad = c;
    return false;
  }
  return true;
}
