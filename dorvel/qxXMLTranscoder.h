// Text conversions between the library's narrow text (UTF-8, the local code
// page on Linux), wide text (one Unicode code point per wchar_t here) and the
// parser's UTF-16, and the two small holders StrX and XStr built on them.
// Conversions never go through the process locale.
#pragma once

#include <xercesc/util/XercesDefs.hpp>

#include <cstddef>
#include <string>
#include <string_view>

#include "qxDorvelExport.h"

using qxXMLString = std::basic_string<XMLCh>;

class QX_DORVEL_API qxXMLTranscoder {
 public:
  qxXMLTranscoder() = delete;

  // UTF-8 to UTF-16, appended to out. Each byte that begins no well-formed
  // UTF-8 character, and each NUL byte, becomes its byte mark: the lone
  // surrogate U+DC00 plus the byte's value (it reads back as U+FFFD, as any
  // lone surrogate does). No UTF-8 or wide text gives one
  // and XML 1.0 cannot hold one, so a tree holding such a text fails to save
  // instead of being written altered, and the tree's null-terminated calls
  // never cut the text short.
  static void AppendUtf8AsUtf16(std::string_view utf8, qxXMLString& out);
  // UTF-16 to UTF-8, appended to out. A lone surrogate becomes U+FFFD.
  static void AppendUtf16AsUtf8(const XMLCh* text, size_t length, std::string& out);
  static void AppendUtf16AsUtf8(const XMLCh* text, std::string& out);
  // Wide text (UTF-32 here) to UTF-16: characters beyond U+FFFF become
  // surrogate pairs; a surrogate or a value beyond U+10FFFF becomes U+FFFD.
  static void AppendWideAsUtf16(std::wstring_view wide, qxXMLString& out);
  // UTF-16 to wide text: surrogate pairs are joined; a lone one becomes U+FFFD.
  static void AppendUtf16AsWide(const XMLCh* text, std::wstring& out);
  // Wide text to UTF-8 (file names shown in log entries, file names opened).
  static std::string WideToUtf8(std::wstring_view wide);

  static qxXMLString ToUtf16(std::string_view utf8) {
    qxXMLString out;
    AppendUtf8AsUtf16(utf8, out);
    return out;
  }
  static std::string ToUtf8(const XMLCh* text) {
    std::string out;
    if (text != nullptr) AppendUtf16AsUtf8(text, out);
    return out;
  }

  // Compares a UTF-16 text with a UTF-8 one without building either form
  // of the other (element names are compared this way), character by
  // character; a byte that is not UTF-8 equals no character (U+FFFD
  // included). A null text equals only the empty text.
  static bool Equals(const XMLCh* text, std::string_view utf8);

  // True when every character of the text is one XML 1.0 documents can
  // hold: tab, line feed, carriage return, U+0020..U+D7FF, U+E000..U+FFFD
  // and paired surrogates. Otherwise false, with the first offending code
  // unit in bad.
  static bool IsXMLText(const XMLCh* text, XMLCh& bad);
  // True when c is a byte mark (see AppendUtf8AsUtf16), with the byte it
  // stands for in byte; otherwise false, byte untouched.
  static bool IsByteMark(XMLCh c, unsigned char& byte);
  // True when the text is well-formed UTF-8 without a NUL byte. Otherwise
  // false, with the first offending byte (0 for a NUL) in bad.
  static bool IsUtf8Text(std::string_view text, unsigned char& bad);
};

// A UTF-8 copy of a UTF-16 text (a null text gives the empty text).
class QX_DORVEL_API StrX {
 public:
  explicit StrX(const XMLCh* text) : _local(qxXMLTranscoder::ToUtf8(text)) {}
  StrX(const StrX&) = delete;
  StrX& operator=(const StrX&) = delete;

  const char* localForm() const { return _local.c_str(); }
  operator const char*() const { return _local.c_str(); }
  const std::string& str() const { return _local; }

 private:
  std::string _local;
};

// A UTF-16 copy of a UTF-8 text.
class QX_DORVEL_API XStr {
 public:
  explicit XStr(const char* text) : _unicode(qxXMLTranscoder::ToUtf16(text == nullptr ? "" : text)) {}
  explicit XStr(const std::string& text) : _unicode(qxXMLTranscoder::ToUtf16(text)) {}
  XStr(const XStr&) = delete;
  XStr& operator=(const XStr&) = delete;

  const XMLCh* unicodeForm() const { return _unicode.c_str(); }

 private:
  qxXMLString _unicode;
};
