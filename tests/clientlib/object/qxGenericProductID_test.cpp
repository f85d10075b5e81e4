/*
 * Tests the text form of a generic product ID. The text is a type code, a name and up to seven
 * further dot-separated parts. Creation from text either yields an ID that prints the same text
 * back, or yields null. The indexed map key pads the ID to nine parts with "*".
 */
#include "qxGenericProductID.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(qxGenericProductIDTest, TextForms) {
  struct Case {
    const char* text;
    bool valid;
    uint32_t type;
    const char* name;
    const char* mapKey;
  };
  // A wildcard "*" is accepted for the type and for the name. Parts may not be empty or contain
  // blanks or a trailing newline. Type codes must match exactly, including case.
  const Case cases[] = {
      {"F.FGBL", true, QX_PRODUCT_TYPE_FUTURE, "FGBL", "F.FGBL.*.*.*.*.*.*.*"},
      {"F.FGBL.202606", true, QX_PRODUCT_TYPE_FUTURE, "FGBL", "F.FGBL.202606.*.*.*.*.*.*"},
      {"O.ODAX.202606.C.18000", true, QX_PRODUCT_TYPE_OPTION, "ODAX", "O.ODAX.202606.C.18000.*.*.*.*"},
      {"FWD.EURUSD.1M", true, QX_PRODUCT_TYPE_FORWARD, "EURUSD", "FWD.EURUSD.1M.*.*.*.*.*.*"},
      {"NDF.USDKRW", true, QX_PRODUCT_TYPE_NDF, "USDKRW", "NDF.USDKRW.*.*.*.*.*.*.*"},
      {"*.*", true, UNDEFINED_VALUE, "*", "*.*.*.*.*.*.*.*.*"},
      {"F.*.202606", true, QX_PRODUCT_TYPE_FUTURE, "*", "F.*.202606.*.*.*.*.*.*"},
      {"A.B.C.D.E.F.G.H", false, 0, "", ""},  // "A" is no type code
      {"F.1.2.3.4.5.6.7.8", true, QX_PRODUCT_TYPE_FUTURE, "1", "F.1.2.3.4.5.6.7.8"},
      {"F.1.2.3.4.5.6.7.8.9", false, 0, "", ""},  // ten parts
      {"", false, 0, "", ""},
      {"F", false, 0, "", ""},
      {"F.", false, 0, "", ""},
      {".FGBL", false, 0, "", ""},
      {"F..202606", false, 0, "", ""},
      {"f.FGBL", false, 0, "", ""},  // codes are case-sensitive
      {"X.FGBL", false, 0, "", ""},
      {"F.FG BL", false, 0, "", ""},
      {"F.FGBL\n", false, 0, "", ""},
      {"*", false, 0, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Invalid text gives nullptr; the unique_ptr owns any object created.
    std::unique_ptr<qxGenericProductID> id(qxGenericProductID::CreateFromVariableLengthString(c.text));
    ASSERT_EQ(id != nullptr, c.valid);
    if (!c.valid) continue;
    EXPECT_EQ(id->GetAsString(), c.text);
    EXPECT_EQ(id->GetAsLogString(), c.text);
    EXPECT_EQ(id->GetProductType().GetValue(), c.type);
    EXPECT_EQ(id->GetName(), c.name);
    EXPECT_EQ(id->GetAsIndexedMapKey(), c.mapKey);
  }
}

TEST(qxGenericProductIDTest, DefaultAndCopies) {
  qxGenericProductID empty;
  EXPECT_TRUE(empty.IsEmpty());
  EXPECT_EQ(empty.GetAsString(), "");
  EXPECT_TRUE(empty.GetProductType().IsUndefined());
  // Even an empty ID yields a key of nine wildcard parts.
  EXPECT_EQ(empty.GetAsIndexedMapKey(), "*.*.*.*.*.*.*.*.*");
  qxGenericProductID id;
  ASSERT_TRUE(id.SetFromString("E.VOD"));
  // A refused SetFromString leaves the earlier value in place.
  EXPECT_FALSE(id.SetFromString("bad"));
  EXPECT_EQ(id.GetAsString(), "E.VOD");  // unchanged by the refused text
  qxGenericProductID copy(id);
  EXPECT_EQ(copy, id);
  EXPECT_NE(copy, empty);
}

}  // namespace
