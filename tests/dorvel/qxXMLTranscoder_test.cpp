#include "qxXMLTranscoder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

qxXMLString U16(std::u16string_view text) { return qxXMLString(text.begin(), text.end()); }

TEST(qxXMLTranscoder, UTF8AndUTF16) {
  struct Case {
    const char* name;
    std::string utf8;
    std::u16string utf16;
    std::string back;  // the UTF-8 the UTF-16 form gives back
  } cases[] = {
      {"ASCII", "abc", u"abc", "abc"},
      {"two bytes", "\xC3\xA9", u"\u00e9", "\xC3\xA9"},
      {"three bytes", "\xE2\x82\xAC", u"\u20ac", "\xE2\x82\xAC"},
      {"four bytes: a surrogate pair", "\xF0\x9F\x98\x80", u"\U0001F600", "\xF0\x9F\x98\x80"},
      {"lone byte", "a\xE9z", u"a\uFFFDz", "a\xEF\xBF\xBDz"},
      {"overlong", "\xC0\xAF", u"\uFFFD\uFFFD", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD",
       "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"cut short", "ab\xE2\x82", u"ab\uFFFD\uFFFD", "ab\xEF\xBF\xBD\xEF\xBF\xBD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const qxXMLString utf16 = qxXMLTranscoder::ToUtf16(c.utf8);
    EXPECT_EQ(utf16, U16(c.utf16));
    EXPECT_EQ(qxXMLTranscoder::ToUtf8(utf16.c_str()), c.back);
  }
  // A lone surrogate in the parser's text cannot be written as UTF-8.
  const qxXMLString lone = U16(u"a\xD800z\xDC00");
  EXPECT_EQ(qxXMLTranscoder::ToUtf8(lone.c_str()), "a\xEF\xBF\xBDz\xEF\xBF\xBD");
}

TEST(qxXMLTranscoder, WideText) {
  qxXMLString utf16;
  qxXMLTranscoder::AppendWideAsUtf16(L"a\u00e9\U0001F600\xD800", utf16);
  EXPECT_EQ(utf16, U16(u"a\u00e9\U0001F600\uFFFD"));
  std::wstring wide;
  qxXMLTranscoder::AppendUtf16AsWide(utf16.c_str(), wide);
  EXPECT_EQ(wide, L"a\u00e9\U0001F600\uFFFD");
  EXPECT_EQ(qxXMLTranscoder::WideToUtf8(L"\u00e9\U0001F600"), "\xC3\xA9\xF0\x9F\x98\x80");
}

TEST(qxXMLTranscoder, NamesCompareByCodePoint) {
  const qxXMLString name = U16(u"\u00c4b\U0001F600");
  EXPECT_TRUE(qxXMLTranscoder::Equals(name.c_str(), "\xC3\x84" "b\xF0\x9F\x98\x80"));
  EXPECT_FALSE(qxXMLTranscoder::Equals(name.c_str(), "\xC3\x84" "b"));
  EXPECT_FALSE(qxXMLTranscoder::Equals(name.c_str(), "\xC3\x84" "b\xF0\x9F\x98\x80x"));
  EXPECT_FALSE(qxXMLTranscoder::Equals(name.c_str(), "Ab\xF0\x9F\x98\x80"));
  EXPECT_TRUE(qxXMLTranscoder::Equals(nullptr, ""));
  EXPECT_FALSE(qxXMLTranscoder::Equals(nullptr, "a"));
}

TEST(qxXMLTranscoder, CharactersXMLCanHold) {
  struct Case {
    std::u16string text;
    bool ok;
  } cases[] = {
      {u"plain \t\n\r", true}, {u"\U0001F600", true}, {u"\uFFFD", true},  {u"a\u0001", false},
      {u"\u001F", false},      {u"\uFFFE", false},    {u"\uFFFF", false}, {u"\xD800", false},
      {u"\xDC00x", false},     {u"\u007F\u0085", true},
  };
  for (const Case& c : cases) {
    const qxXMLString text = U16(c.text);
    XMLCh bad = 0;
    EXPECT_EQ(qxXMLTranscoder::IsXMLText(text.c_str(), bad), c.ok) << static_cast<int>(text[0]);
  }
}

}  // namespace
