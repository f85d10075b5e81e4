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
    int bad;           // the first byte IsUtf8Text refuses; -1 when none
  } cases[] = {
      {"ASCII", "abc", u"abc", "abc", -1},
      {"two bytes", "\xC3\xA9", u"\u00e9", "\xC3\xA9", -1},
      {"three bytes", "\xE2\x82\xAC", u"\u20ac", "\xE2\x82\xAC", -1},
      {"four bytes: a surrogate pair", "\xF0\x9F\x98\x80", u"\U0001F600", "\xF0\x9F\x98\x80", -1},
      // Each byte that is not UTF-8 becomes its byte mark, U+DC00 plus the
      // byte, which reads back as U+FFFD.
      {"lone byte", "a\xE9z", u"a\xDCE9z", "a\xEF\xBF\xBDz", 0xE9},
      {"overlong", "\xC0\xAF", u"\xDCC0\xDCAF", "\xEF\xBF\xBD\xEF\xBF\xBD", 0xC0},
      {"encoded surrogate", "\xED\xA0\x80", u"\xDCED\xDCA0\xDC80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD", 0xED},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\xDCF4\xDC90\xDC80\xDC80",
       "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD", 0xF4},
      {"cut short", "ab\xE2\x82", u"ab\xDCE2\xDC82", "ab\xEF\xBF\xBD\xEF\xBF\xBD", 0xE2},
      {"NUL byte", std::string("a\0b", 3), std::u16string(u"a\xDC00" "b"), "a\xEF\xBF\xBD" "b", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const qxXMLString utf16 = qxXMLTranscoder::ToUtf16(c.utf8);
    EXPECT_EQ(utf16, U16(c.utf16));
    EXPECT_EQ(qxXMLTranscoder::ToUtf8(utf16.c_str()), c.back);
    unsigned char bad = 0x7F;
    EXPECT_EQ(qxXMLTranscoder::IsUtf8Text(c.utf8, bad), c.bad < 0);
    EXPECT_EQ(bad, c.bad < 0 ? 0x7F : c.bad);
    // Every byte mark is one the tree refuses and names its byte.
    for (const XMLCh unit : utf16) {
      unsigned char marked = 0;
      if (!qxXMLTranscoder::IsByteMark(unit, marked)) continue;
      EXPECT_EQ(unit, 0xDC00 + marked);
      const XMLCh alone[] = {unit, 0};
      XMLCh refused = 0;
      EXPECT_FALSE(qxXMLTranscoder::IsXMLText(alone, refused));
    }
  }
  // A lone surrogate in the parser's text cannot be written as UTF-8.
  const qxXMLString lone = U16(u"a\xD800z\xDC00");
  EXPECT_EQ(qxXMLTranscoder::ToUtf8(lone.c_str()), "a\xEF\xBF\xBDz\xEF\xBF\xBD");
  // Only U+DC00 and U+DC80..U+DCFF are byte marks.
  unsigned char byte = 0x7F;
  for (const XMLCh unit : {XMLCh(0xD800), XMLCh(0xDC01), XMLCh(0xDC7F), XMLCh(0xDD00), XMLCh(0xFFFD)}) {
    EXPECT_FALSE(qxXMLTranscoder::IsByteMark(unit, byte)) << static_cast<int>(unit);
  }
  EXPECT_EQ(byte, 0x7F);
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
  // A byte that is not UTF-8 is no character: not U+FFFD, not its Latin-1 one.
  for (const char16_t* other : {u"B\uFFFDrse", u"B\u00e9rse"}) {
    EXPECT_FALSE(qxXMLTranscoder::Equals(U16(other).c_str(), "B\xE9rse"));
  }
  EXPECT_FALSE(qxXMLTranscoder::Equals(U16(u"a").c_str(), std::string("a\0", 2)));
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
