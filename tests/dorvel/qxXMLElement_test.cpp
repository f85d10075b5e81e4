/*
 * Exercises qxXMLElement through whole documents: the cursor that reads children in order, typed
 * reads and their codes, each AddChildValue form and its saved text, an invalid handle,
 * navigation, texts, CDATA sections, attributes, and reads whose target string also names what is
 * read. Loaded parses a text and takes its root. Created makes a document whose root is "R", and
 * Saved serialises it, so a written tree can be parsed back through Loaded. Failures are compared
 * as raw codes through GetValue against the two constants below.
 */
#include "qxXMLElement.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "qxCurrencyEnums.h"
#include "qxTime.h"
#include "qxXMLDocument.h"

namespace {

// The tests expect this code when the element, its text or the handle is missing, and
// INVALID_PARAMETER when a text exists but does not convert to the target type.
const uint32_t INVALID_FIELD = 1000201;
const uint32_t INVALID_PARAMETER = 1000002;

using Wrapper = qxValueWrapper<uint32_t, -1, -2>;

// A loaded document whose root the test reads.
struct Loaded {
  explicit Loaded(const std::string& xml) {
    // EXPECT rather than ASSERT, so a text that fails to parse records a failure naming the xml
    // and the constructor still finishes.
    EXPECT_TRUE(document.LoadFromString(xml).IsOK()) << xml;
    root = document.GetRootElement();
  }
  // document is declared before root, so it is built first and destroyed after root.
  qxXMLDocument document;
  qxXMLElement root;
};

// A created document whose root the test writes.
struct Created {
  Created() {
    EXPECT_TRUE(document.CreateDocument("R").IsOK());
    root = document.GetRootElement();
  }
  // Parsing Saved() with Loaded is how the write tests check that a tree reads back as written.
  std::string Saved() {
    std::string xml;
    EXPECT_TRUE(document.SaveToString(xml).IsOK());
    return xml;
  }
  qxXMLDocument document;
  qxXMLElement root;
};

// GetChildValue reads only the child just after the cursor. A success moves past it. A wrong or
// missing name sends the cursor back to the start. So in "missing", C fails because the next child
// is A again. A child that exists but has no plain text fails only its own read and is still
// passed, which is why C reads in "no text".
TEST(qxXMLElement, CursorReaderTakesTheChildrenInOrder) {
  struct Read {
    const char* name;
    // With a nonzero result the value column is ignored and the target must stay "untouched".
    uint32_t result;  // 0: read, value expected
    const char* value;
  };
  struct Case {
    const char* name;
    const char* xml;
    std::vector<Read> reads;
  } cases[] = {
      {"all present", "<R><A>1</A><B>2</B><C>3</C></R>", {{"A", 0, "1"}, {"B", 0, "2"}, {"C", 0, "3"}}},
      // B missing: its read fails and sends the cursor back, so C fails too.
      {"missing", "<R><A>1</A><C>3</C></R>", {{"A", 0, "1"}, {"B", INVALID_FIELD, ""}, {"C", INVALID_FIELD, ""}}},
      // Out of order: B is not first; after the failure A is read from the start.
      {"out of order", "<R><A>1</A><B>2</B><C>3</C></R>", {{"B", INVALID_FIELD, ""}, {"A", 0, "1"}, {"B", 0, "2"}}},
      {"misnamed", "<R><A>1</A><X>2</X><C>3</C></R>", {{"A", 0, "1"}, {"B", INVALID_FIELD, ""}, {"A", 0, "1"}}},
      // An element without text fails only its own read.
      {"no text", "<R><A>1</A><B/><C>3</C></R>", {{"A", 0, "1"}, {"B", INVALID_FIELD, ""}, {"C", 0, "3"}}},
      {"child element before text", "<R><A><X/>1</A><B>2</B></R>", {{"A", INVALID_FIELD, ""}, {"B", 0, "2"}}},
      {"comment before text", "<R><A><!--c-->1</A><B>2</B></R>", {{"A", INVALID_FIELD, ""}, {"B", 0, "2"}}},
      {"CDATA is no text", "<R><A><![CDATA[1]]></A></R>", {{"A", INVALID_FIELD, ""}}},
      {"blanks and comments between children", "<R>\n  <A>1</A>\n  <!-- c --><?pi x?>\n  <B>2</B>\n</R>",
       {{"A", 0, "1"}, {"B", 0, "2"}}},
      {"exhausted", "<R><A>1</A></R>", {{"A", 0, "1"}, {"B", INVALID_FIELD, ""}, {"A", 0, "1"}}},
      {"case matters", "<R><a>1</a></R>", {{"A", INVALID_FIELD, ""}}},
      {"non-ASCII names", "<R><\xC3\x84>1</\xC3\x84></R>", {{"\xC3\x84", 0, "1"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh document for each case, so each case starts with no cursor.
    Loaded loaded(c.xml);
    for (const Read& read : c.reads) {
      SCOPED_TRACE(read.name);
      std::string value = "untouched";
      EXPECT_EQ(loaded.root.GetChildValue(read.name, value).GetValue(), read.result);
      EXPECT_EQ(value, read.result == 0 ? read.value : "untouched");
    }
  }
}

// Each read of a name takes the next child of that name, so the three W reads use the three W
// elements in order, and the same goes for B, U and E.
TEST(qxXMLElement, TypedReadsAndTheirFailures) {
  Loaded loaded(
      "<R><W>4294967295</W><W>abc</W><W>7</W><B>TRUE</B><B>true</B><U>12a</U><U>-1</U><U64>18446744073709551615</U64>"
      "<E>GBP</E><E>XXX</E><D>-1.50</D><T>09:30</T></R>");
  qxXMLElement& root = loaded.root;
  // w starts at 5, not null, so IsNull afterwards shows that 4294967295 was read as null.
  Wrapper w(5);
  EXPECT_TRUE(root.GetChildValue("W", w).IsOK());
  EXPECT_TRUE(w.IsNull());
  // Set back to non-null so that the null after the failed "abc" read comes from the failure
  // itself.
  w = 5;
  EXPECT_EQ(root.GetChildValue("W", w).GetValue(), INVALID_PARAMETER);
  EXPECT_TRUE(w.IsNull());
  EXPECT_TRUE(root.GetChildValue("W", w).IsOK());
  EXPECT_EQ(w.GetValue(), 7u);
  bool flag = false;
  EXPECT_TRUE(root.GetChildValue("B", flag).IsOK());
  EXPECT_TRUE(flag);
  // The second B holds "true". Only "TRUE" is accepted, and the failure still sets flag to false,
  // unlike the uint32_t and currency failures, which leave their targets alone.
  EXPECT_EQ(root.GetChildValue("B", flag).GetValue(), INVALID_PARAMETER);
  EXPECT_FALSE(flag);
  uint32_t u = 9;
  // "12a" and "-1" are both refused, and u keeps 9 through both reads.
  EXPECT_EQ(root.GetChildValue("U", u).GetValue(), INVALID_PARAMETER);
  EXPECT_EQ(root.GetChildValue("U", u).GetValue(), INVALID_PARAMETER);
  EXPECT_EQ(u, 9u);
  uint64_t u64 = 0;
  EXPECT_TRUE(root.GetChildValue("U64", u64).IsOK());
  EXPECT_EQ(u64, UINT64_MAX);
  qxCurrencyEnum currency;
  EXPECT_TRUE(root.GetChildValue("E", currency).IsOK());
  EXPECT_EQ(currency.GetShortDescription(), "GBP");
  EXPECT_EQ(root.GetChildValue("E", currency).GetValue(), INVALID_PARAMETER);
  EXPECT_EQ(currency.GetShortDescription(), "GBP");
  qxDecimal decimal;
  EXPECT_TRUE(root.GetChildValue("D", decimal).IsOK());
  // The decimal keeps its trailing zero: "-1.50", not "-1.5".
  EXPECT_EQ(decimal.GetAsString('.'), "-1.50");
  qxTime time;
  EXPECT_TRUE(root.GetChildValue("T", time).IsOK());
  // "09:30" reads with zero seconds, giving "09:30:00".
  EXPECT_EQ(qxStringHelper::GetAsString(time), "09:30:00");
}

// The saved text shows each form's rendering: < and & escaped, the wide text as UTF-8, the null
// decimal as an empty element, true as TRUE, the currency as its short code, a default Wrapper as
// 4294967295, and the empty string as an element with no content.
TEST(qxXMLElement, EveryAddChildValueForm) {
  Created created;
  qxXMLElement& root = created.root;
  const int32_t negative = -42;
  EXPECT_TRUE(root.AddChildValue("S", std::string("a<b&c")).IsOK());
  EXPECT_TRUE(root.AddChildValue("W", std::wstring(L"\u00e9\U0001F600")).IsOK());
  EXPECT_TRUE(root.AddChildValue("C", "text").IsOK());
  EXPECT_TRUE(root.AddChildValue("L", negative).IsOK());
  EXPECT_TRUE(root.AddChildValue("D", qxDecimal(std::string("12.340"), '.')).IsOK());
  EXPECT_TRUE(root.AddChildValue("DN", qxDecimal::GetNullDecimal()).IsOK());
  EXPECT_TRUE(root.AddChildValue("U", uint32_t{4000000000u}).IsOK());
  EXPECT_TRUE(root.AddChildValue("U64", uint64_t{1} << 40).IsOK());
  EXPECT_TRUE(root.AddChildValue("B", true).IsOK());
  EXPECT_TRUE(root.AddChildValue("E", qxCurrencyEnum(QX_CURRENCY_USD)).IsOK());
  EXPECT_TRUE(root.AddChildValue("N", Wrapper()).IsOK());
  EXPECT_TRUE(root.AddChildValue("NC", Wrapper(4294967294u)).IsOK());
  EXPECT_TRUE(root.AddChildValue("Empty", std::string()).IsOK());
  EXPECT_EQ(created.Saved(),
            "<R><S>a&lt;b&amp;c</S><W>\xC3\xA9\xF0\x9F\x98\x80</W><C>text</C><L>-42</L><D>12.340</D><DN></DN>"
            "<U>4000000000</U><U64>1099511627776</U64><B>TRUE</B><E>USD</E><N>4294967295</N><NC>4294967294</NC>"
            "<Empty></Empty></R>");

  // An empty text is an element without content, which reads as a missing text.
  Loaded loaded(created.Saved());
  // Places the cursor just before N, so the next GetChildValue takes N without first reading S
  // through U64. NC and Empty follow in order.
  EXPECT_TRUE(loaded.root.ResetCurrentChildElementImmediatelyPriorTo("N"));
  Wrapper w(1);
  EXPECT_TRUE(loaded.root.GetChildValue("N", w).IsOK());
  EXPECT_TRUE(w.IsNull());
  EXPECT_TRUE(loaded.root.GetChildValue("NC", w).IsOK());
  // 4294967294 reads back as the wrapper's no-change state rather than as a number.
  EXPECT_TRUE(w.IsNoChange());
  std::string empty = "untouched";
  // Empty was written as <Empty></Empty>. On reading it has no text, so the read fails like a
  // missing text.
  EXPECT_EQ(loaded.root.GetChildValue("Empty", empty).GetValue(), INVALID_FIELD);
  EXPECT_EQ(empty, "untouched");
  std::wstring wide;
  // FindChildElement looks a child up by name whatever the cursor. The wide read gives back both
  // the two-byte and the four-byte character.
  EXPECT_TRUE(loaded.root.FindChildElement("W").GetValue(wide).IsOK());
  EXPECT_EQ(wide, L"\u00e9\U0001F600");
}

// A default-constructed element is invalid. Every read and write answers INVALID_FIELD, every
// navigation step an invalid element, and the counts zero, while the targets keep their values.
TEST(qxXMLElement, InvalidHandleChangesNothing) {
  qxXMLElement invalid;
  std::string text = "untouched";
  std::wstring wide = L"untouched";
  EXPECT_FALSE(invalid.IsValid());
  EXPECT_EQ(invalid.GetName(), "");
  EXPECT_EQ(invalid.GetChildValue("A", text).GetValue(), INVALID_FIELD);
  EXPECT_EQ(invalid.GetCDATAValue(text).GetValue(), INVALID_FIELD);
  EXPECT_EQ(invalid.GetAttribute("a", text).GetValue(), INVALID_FIELD);
  EXPECT_EQ(invalid.GetAttribute("a", wide).GetValue(), INVALID_FIELD);
  EXPECT_EQ(text, "untouched");
  EXPECT_EQ(invalid.AddChildValue("A", "x").GetValue(), INVALID_FIELD);
  EXPECT_EQ(invalid.AddChildValue("A", uint64_t{1}).GetValue(), INVALID_FIELD);
  EXPECT_EQ(invalid.SetValue("x").GetValue(), INVALID_FIELD);
  EXPECT_EQ(invalid.SetCDATAValue("x").GetValue(), INVALID_FIELD);
  EXPECT_EQ(invalid.SetAttribute("a", "x").GetValue(), INVALID_FIELD);
  EXPECT_FALSE(invalid.AddChildElement("A").IsValid());
  EXPECT_FALSE(invalid.GetFirstChildElement().IsValid());
  EXPECT_FALSE(invalid.GetNextChildElement().IsValid());
  EXPECT_FALSE(invalid.FindChildElement("A").IsValid());
  EXPECT_FALSE(invalid.ResetCurrentChildElementImmediatelyPriorTo("A"));
  EXPECT_EQ(invalid.GetNumberOfAttributes(), 0u);
  EXPECT_FALSE(invalid.HasAttribute("a"));
}

TEST(qxXMLElement, NavigationSteps) {
  // Only elements count as children. The blanks and the comment between A, B and C are skipped.
  Loaded loaded("<R> <A/> <B/><!--x--> <C/> </R>");
  qxXMLElement& root = loaded.root;
  // A named step that reaches another name fails but keeps the cursor there.
  EXPECT_TRUE(root.GetFirstChildElement("A").IsValid());
  // From A the next child is B, not C. The step fails but leaves the cursor on B, so the unnamed
  // step after it reaches C.
  EXPECT_FALSE(root.GetNextChildElement("C").IsValid());
  EXPECT_EQ(root.GetNextChildElement().GetName(), "C");
  EXPECT_FALSE(root.GetNextChildElement().IsValid());
  // The end leaves no cursor, so the next step starts over.
  EXPECT_EQ(root.GetNextChildElement().GetName(), "A");

  EXPECT_TRUE(root.ResetCurrentChildElementImmediatelyPriorTo("A"));
  EXPECT_EQ(root.GetNextChildElement().GetName(), "A");
  EXPECT_TRUE(root.ResetCurrentChildElementImmediatelyPriorTo("C"));
  EXPECT_EQ(root.GetNextChildElement().GetName(), "C");
  // No Z child, so the reset fails, and the next step starts at the first child, A.
  EXPECT_FALSE(root.ResetCurrentChildElementImmediatelyPriorTo("Z"));
  EXPECT_EQ(root.GetNextChildElement().GetName(), "A");

  const qxXMLElement a = root.FindChildElement("A");
  // FindNextChildElement searches the siblings after the one given. C follows A, but no A follows
  // A.
  EXPECT_EQ(root.FindNextChildElement("C", a).GetName(), "C");
  EXPECT_FALSE(root.FindNextChildElement("A", a).IsValid());
  Loaded other("<R><A/><C/></R>");
  // An element of another document is no sibling here, so the search finds nothing even though a C
  // exists.
  EXPECT_FALSE(root.FindNextChildElement("C", other.root.FindChildElement("A")).IsValid());
  EXPECT_FALSE(root.FindChildElement("Z").IsValid());

  Loaded empty("<R>text</R>");
  // Text alone is no child element.
  EXPECT_FALSE(empty.root.GetFirstChildElement().IsValid());
}

TEST(qxXMLElement, SettingTexts) {
  Created created;
  qxXMLElement& root = created.root;
  qxXMLElement a = root.AddChildElement("A", "one");
  // SetValue replaces the text given at creation: "one" becomes "two".
  EXPECT_TRUE(a.SetValue("two").IsOK());
  qxXMLElement b = root.AddChildElement("B");
  (void)b.AddChildElement("X");
  // The first child is an element: the text goes after the children.
  EXPECT_TRUE(b.SetValue(std::string("after")).IsOK());
  qxXMLElement c = root.AddChildElement("C");
  EXPECT_TRUE(c.SetValue(qxDecimal(std::string("1.5"), '.')).IsOK());
  // The last SetValue wins, and the euro sign is saved as UTF-8.
  EXPECT_TRUE(c.SetValue(std::wstring(L"\u20ac")).IsOK());
  EXPECT_EQ(created.Saved(), "<R><A>two</A><B><X/>after</B><C>\xE2\x82\xAC</C></R>");

  // Markup characters in texts and attributes come back as they were.
  const std::string text = "a]]>b<c>&d\"e'f\tg\r\nh";
  Created marked;
  (void)marked.root.AddChildValue("T", text);
  (void)marked.root.SetAttribute("a", text);
  Loaded loaded(marked.Saved());
  EXPECT_EQ(loaded.root.FindChildElement("T").GetTextValue(), text);
  std::string attribute;
  EXPECT_TRUE(loaded.root.GetAttribute("a", attribute).IsOK());
  EXPECT_EQ(attribute, text);
}

TEST(qxXMLElement, CDATASectionsHoldAnyTextTheirMarkerIncluded) {
  // The texts include the section end marker "]]>" alone, repeated and nested, as well as near
  // misses such as "]]" and "a]>b" that need no splitting.
  const std::string texts[] = {"", "plain", "a]]>b", "]]>", "]]>]]>", "x]]]]>>y", "<&>\xC3\xA9", "]]", "a]>b"};
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    Created created;
    qxXMLElement element = created.root.AddChildElement("U");
    // Setting the section twice checks that the second value replaces the first rather than adding
    // to it.
    EXPECT_TRUE(element.SetCDATAValue("replaced").IsOK());
    EXPECT_TRUE(element.SetCDATAValue(text).IsOK());
    (void)created.root.AddChildValue("After", "x");
    Loaded loaded(created.Saved());
    std::string back = "untouched";
    EXPECT_TRUE(loaded.root.FindChildElement("U").GetCDATAValue(back).IsOK());
    EXPECT_EQ(back, text);
  }
  Created created;
  (void)created.root.AddChildElement("U").SetCDATAValue("a]]>b");
  // A "]]>" in the text splits it over two sections: the first ends after "a]]", the second starts
  // with ">b". GetCDATAValue joins them back into "a]]>b".
  EXPECT_EQ(created.Saved(), "<R><U><![CDATA[a]]]]><![CDATA[>b]]></U></R>");

  Loaded plain("<R><U>text</U></R>");
  std::string value = "untouched";
  // Plain text is not CDATA, so the read fails and value stays as it was.
  EXPECT_EQ(plain.root.FindChildElement("U").GetCDATAValue(value).GetValue(), INVALID_FIELD);
  EXPECT_EQ(value, "untouched");
}

TEST(qxXMLElement, Attributes) {
  Created created;
  qxXMLElement& root = created.root;
  EXPECT_TRUE(root.SetAttribute("z", "1").IsOK());
  EXPECT_TRUE(root.SetAttribute("a", std::string("2")).IsOK());
  EXPECT_TRUE(root.SetAttribute("m", std::wstring(L"\U0001F600")).IsOK());
  EXPECT_TRUE(root.SetAttribute("d", qxDecimal(std::string("0.25"), '.')).IsOK());
  EXPECT_TRUE(root.SetAttribute("n", Wrapper()).IsOK());
  EXPECT_TRUE(root.SetAttribute("z", "replaced").IsOK());
  // Attributes are saved in name order, not in the order set, and setting z again replaced its
  // value in place.
  EXPECT_EQ(created.Saved(), "<R a=\"2\" d=\"0.25\" m=\"\xF0\x9F\x98\x80\" n=\"4294967295\" z=\"replaced\"/>");
  EXPECT_EQ(root.GetNumberOfAttributes(), 5u);

  Loaded loaded(created.Saved());
  std::string text = "untouched";
  // Unlike a child read, an absent attribute reads successfully as an empty text. HasAttribute is
  // what tells absent from empty.
  EXPECT_TRUE(loaded.root.GetAttribute("absent", text).IsOK());
  EXPECT_EQ(text, "");
  EXPECT_FALSE(loaded.root.HasAttribute("absent"));
  EXPECT_TRUE(loaded.root.HasAttribute("a"));
  std::wstring wide;
  EXPECT_TRUE(loaded.root.GetAttribute("m", wide).IsOK());
  EXPECT_EQ(wide, L"\U0001F600");
  Wrapper n(1);
  EXPECT_TRUE(loaded.root.GetAttribute("n", n).IsOK());
  EXPECT_TRUE(n.IsNull());
  uint32_t number = 7;
  // "replaced" does not convert to a number: the read fails and number keeps 7.
  EXPECT_EQ(loaded.root.GetAttribute("z", number).GetValue(), INVALID_PARAMETER);
  EXPECT_EQ(number, 7u);
}

// A text read into the string that names it reads as with a copy of the name.
TEST(qxXMLElement, ReadsIntoTheirOwnNameReadAsWithACopy) {
  // Both texts are longer than a short string held inline, so writing the value into the string
  // that also holds the name replaces the name's storage while the name may still be in use.
  const std::string xml =
      "<R name=\"an attribute past the short-text buffer\"><name>a child text past the short-text buffer</name></R>";
  struct Case {
    const char* label;
    std::function<qxErrorEnum(qxXMLElement&, const std::string&, std::string&)> read;
  } cases[] = {
      {"attribute",
       [](qxXMLElement& e, const std::string& name, std::string& value) { return e.GetAttribute(name, value); }},
      {"child value",
       [](qxXMLElement& e, const std::string& name, std::string& value) { return e.GetChildValue(name, value); }},
  };
  for (const Case& c : cases) {
    for (const char* name : {"name", "absent"}) {
      SCOPED_TRACE(std::string(c.label) + ", " + name);
      // The expected result comes from a separate document, because a child read moves that
      // document's cursor.
      Loaded expected(xml);
      std::string expectedValue = "untouched";
      const uint32_t expectedResult = c.read(expected.root, name, expectedValue).GetValue();
      Loaded loaded(xml);
      std::string text = name;
      EXPECT_EQ(c.read(loaded.root, text, text).GetValue(), expectedResult);
      // The "absent" attribute reads as empty text, so text becomes "". The failing "absent" child
      // read leaves text as the name.
      EXPECT_EQ(text, expectedResult == 0 ? expectedValue : std::string(name));
    }
  }
}

}  // namespace
