/*
 * Tests the Tolvane parameter classes made through the type factory: each type's text parsing and
 * writing, the reserved NULL and NO_CHANGE values, local-time date-times, copying, and the log
 * line for a type without a class. A parameter is created with Make, filled with
 * PersistValueFromString and checked through IsNull and the text PersistValueToString leaves
 * behind. Date-time cases pin the zone with ScopedTimeZone so local-time texts stay fixed.
 */
#include "qxTolvaneParameter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "qxTolvaneTestSupport.h"
#include "time/qxDateTimeTestSupport.h"

namespace {

constexpr uint32_t OK = 0;
constexpr uint32_t BAD = 1000002;

// Gives a null pointer when the factory has no class for the type, as the log test shows; the
// caller owns the result.
std::unique_ptr<qxTolvaneParameter> Make(qxEnumValue type) {
  return std::unique_ptr<qxTolvaneParameter>(qxTolvaneParameter::CreateInstance(qxTolvaneParameterTypeEnum(type)));
}

// Starting from stale proves PersistValueToString writes an empty string for cases expecting empty
// text, instead of leaving the string untouched.
std::string Text(const qxTolvaneParameter& parameter) {
  std::string text = "stale";
  parameter.PersistValueToString(text);
  return text;
}

}  // namespace

// Every type's text rules at their edges: what a text parses to, whether the
// value is then NULL and what it writes back.
TEST(qxTolvaneParameterTest, ValueTextsAtTheirEdges) {
  // One hour east makes the local epoch 19700101:01:00:00, which the last date-time cases rely on.
  const ScopedTimeZone zone(kOneHourEast);
  struct Case {
    qxEnumValue type;
    const char* text;
    uint32_t result;
    bool null;
    const char* written;
  };
  // A failed parse leaves the parameter NULL, and NULL writes empty text for most types but
  // UNDEFINED for BOOL and the local epoch for DATE_TIME. Written forms are normalised: "+3" gives
  // "3", "0000017" gives "17", "-0.125000" gives "-0.125", while DECIMAL keeps "0.000". An empty
  // STRING parses OK yet counts as NULL.
  const Case cases[] = {
      {QX_TOLVANE_PARAMETER_TYPE_PRICE, "1.50", OK, false, "1.50"},
      {QX_TOLVANE_PARAMETER_TYPE_PRICE, "-0.25", OK, false, "-0.25"},
      {QX_TOLVANE_PARAMETER_TYPE_PRICE, "+3", OK, false, "3"},
      {QX_TOLVANE_PARAMETER_TYPE_PRICE, "", BAD, true, ""},
      {QX_TOLVANE_PARAMETER_TYPE_PRICE, "1.2.3", BAD, true, ""},
      {QX_TOLVANE_PARAMETER_TYPE_DECIMAL, "0.000", OK, false, "0.000"},
      {QX_TOLVANE_PARAMETER_TYPE_DECIMAL, "1,5", BAD, true, ""},
      {QX_TOLVANE_PARAMETER_TYPE_VOLUME, "0", OK, false, "0"},
      {QX_TOLVANE_PARAMETER_TYPE_VOLUME, "4294967293", OK, false, "4294967293"},
      // The two reserved numbers: NO_CHANGE has no text, NULL is NULL.
      {QX_TOLVANE_PARAMETER_TYPE_VOLUME, "4294967294", OK, false, ""},
      {QX_TOLVANE_PARAMETER_TYPE_VOLUME, "4294967295", OK, true, ""},
      // Beyond 32 bits the number is refused, not wrapped to 0.
      {QX_TOLVANE_PARAMETER_TYPE_VOLUME, "4294967296", BAD, true, ""},
      {QX_TOLVANE_PARAMETER_TYPE_VOLUME, "99999999999999999999", BAD, true, ""},
      {QX_TOLVANE_PARAMETER_TYPE_VOLUME, "-1", BAD, true, ""},
      {QX_TOLVANE_PARAMETER_TYPE_VOLUME, "", BAD, true, ""},
      {QX_TOLVANE_PARAMETER_TYPE_ORDER_ID, "0000017", OK, false, "17"},
      {QX_TOLVANE_PARAMETER_TYPE_ORDER_ID, "1 7", BAD, true, ""},
      {QX_TOLVANE_PARAMETER_TYPE_STRING, "a=b c", OK, false, "a=b c"},
      {QX_TOLVANE_PARAMETER_TYPE_STRING, "", OK, true, ""},
      {QX_TOLVANE_PARAMETER_TYPE_PRODUCT_ID, "FUT ES", OK, false, "FUT ES"},
      {QX_TOLVANE_PARAMETER_TYPE_WILDCARDABLE_PRODUCT_ID, "*", OK, false, "*"},
      {QX_TOLVANE_PARAMETER_TYPE_DOUBLE, "1.5", OK, false, "1.5"},
      {QX_TOLVANE_PARAMETER_TYPE_DOUBLE, "-0.125000", OK, false, "-0.125"},
      {QX_TOLVANE_PARAMETER_TYPE_DOUBLE, "4503599627370495", OK, true, ""},
      {QX_TOLVANE_PARAMETER_TYPE_DOUBLE, "4503599627370494", OK, false, ""},
      {QX_TOLVANE_PARAMETER_TYPE_DOUBLE, "1e5", BAD, true, ""},
      // Large values are written in digits, so the text reads back.
      {QX_TOLVANE_PARAMETER_TYPE_DOUBLE, "3000000000.5", OK, false, "3000000000.5"},
      {QX_TOLVANE_PARAMETER_TYPE_DOUBLE, "-2147483648", OK, false, "-2147483648"},
      {QX_TOLVANE_PARAMETER_TYPE_DOUBLE, "2147483647", OK, false, "2147483647"},
      {QX_TOLVANE_PARAMETER_TYPE_INT32, "-7", OK, false, "-7"},
      {QX_TOLVANE_PARAMETER_TYPE_INT32, "2147483645", OK, false, "2147483645"},
      {QX_TOLVANE_PARAMETER_TYPE_INT32, "2147483646", OK, false, ""},
      {QX_TOLVANE_PARAMETER_TYPE_INT32, "2147483647", OK, true, ""},
      {QX_TOLVANE_PARAMETER_TYPE_INT32, "-2147483648", OK, false, "-2147483648"},
      {QX_TOLVANE_PARAMETER_TYPE_INT32, "2147483648", BAD, true, ""},
      {QX_TOLVANE_PARAMETER_TYPE_INT32, "-2147483649", BAD, true, ""},
      {QX_TOLVANE_PARAMETER_TYPE_INT32, "-", BAD, true, ""},
      {QX_TOLVANE_PARAMETER_TYPE_BOOL, "TRUE", OK, false, "TRUE"},
      {QX_TOLVANE_PARAMETER_TYPE_BOOL, "FALSE", OK, false, "FALSE"},
      {QX_TOLVANE_PARAMETER_TYPE_BOOL, "true", BAD, true, "UNDEFINED"},
      {QX_TOLVANE_PARAMETER_TYPE_BOOL, "UNDEFINED", OK, true, "UNDEFINED"},
      {QX_TOLVANE_PARAMETER_TYPE_BOOL, "NO_CHANGE", OK, false, "NO_CHANGE"},
      {QX_TOLVANE_PARAMETER_TYPE_BOOL, "QX_TOLVANE_PARAMETER_TYPE_BOOL", BAD, true, "UNDEFINED"},
      {QX_TOLVANE_PARAMETER_TYPE_DATE_TIME, "20240102:03:04:05", OK, false, "20240102:03:04:05"},
      // Only the positions of the fields are read.
      {QX_TOLVANE_PARAMETER_TYPE_DATE_TIME, " 20240102 03:04:05 ", OK, false, "20240102:03:04:05"},
      {QX_TOLVANE_PARAMETER_TYPE_DATE_TIME, "20240102:03:04:05.250000", OK, false, "20240102:03:04:05"},
      {QX_TOLVANE_PARAMETER_TYPE_DATE_TIME, "2024-01-02", BAD, true, "19700101:01:00:00"},
      // The epoch in local time is the NULL date-time.
      {QX_TOLVANE_PARAMETER_TYPE_DATE_TIME, "19700101:01:00:00", OK, true, "19700101:01:00:00"},
  };
  // Each case uses a fresh parameter, so no earlier value can survive a failed parse.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " \"" + c.text + "\"");
    const auto parameter = Make(c.type);
    ASSERT_NE(parameter, nullptr);
    EXPECT_EQ(parameter->PersistValueFromString(c.text).GetValue(), c.result);
    EXPECT_EQ(parameter->IsNull(), c.null);
    EXPECT_EQ(Text(*parameter), c.written);
  }
}

// In Central Europe 14:00 local in June is 12:00 UTC and 12:00 UTC in January is 13:00 local, so
// reading and writing both apply the zone's offset for that date.
TEST(qxTolvaneParameterTest, DateTimeTextIsLocalTime) {
  const ScopedTimeZone zone(kCentralEurope);
  qxTolvaneDateTimeParameter parameter;
  ASSERT_TRUE(parameter.PersistValueFromString("20240615:14:00:00").IsOK());
  EXPECT_EQ(parameter.GetValue().GetAsTimeValue(), UtcSeconds(2024, 6, 15, 12, 0, 0));
  parameter.SetValue(qxDateTime(UtcSeconds(2024, 1, 15, 12, 0, 0)));
  EXPECT_EQ(Text(parameter), "20240115:13:00:00");
}

TEST(qxTolvaneParameterTest, EveryTypeHasAClassThatStartsNull) {
  // The loop counts from PRICE to WILDCARDABLE_PRODUCT_ID, so it relies on the type values being
  // contiguous; each must have a class reporting that type that starts NULL, unnamed and not a
  // system parameter.
  for (uint32_t type = QX_TOLVANE_PARAMETER_TYPE_PRICE; type <= QX_TOLVANE_PARAMETER_TYPE_WILDCARDABLE_PRODUCT_ID;
       ++type) {
    SCOPED_TRACE(type);
    const auto parameter = Make(static_cast<qxEnumValue>(type));
    ASSERT_NE(parameter, nullptr);
    EXPECT_EQ(parameter->GetParameterType().GetValue(), type);
    EXPECT_TRUE(parameter->IsNull());
    EXPECT_EQ(parameter->GetName(), "");
    EXPECT_FALSE(parameter->GetIsSystemParameter());
  }
}

class qxTolvaneParameterLogTest : public qxTolvaneLogTest {};

// UNDEFINED and NO_CHANGE have no class: the factory returns null and logs one ERR line per call
// naming the type.
TEST_F(qxTolvaneParameterLogTest, TypeWithoutClassLogsAndGivesNull) {
  EXPECT_EQ(Make(UNDEFINED_VALUE), nullptr);
  EXPECT_EQ(Make(NO_CHANGE_VALUE), nullptr);
  const std::vector<qxCapturedLogEntry> expected = {
      {"qxTolvaneParameter", ERR, "Failed to create qxTolvaneParameter instance for parameterType: UNDEFINED"},
      {"qxTolvaneParameter", ERR, "Failed to create qxTolvaneParameter instance for parameterType: NO_CHANGE"},
  };
  EXPECT_EQ(Logged(), expected);
}

// The copy must be an Int32 parameter with the same name and value, and making it NULL must leave
// the original's -12 in place.
TEST(qxTolvaneParameterTest, CopyKeepsTypeNameFlagAndValue) {
  qxTolvaneInt32Parameter original;
  original.SetName("depth");
  ASSERT_TRUE(original.PersistValueFromString("-12").IsOK());
  const std::unique_ptr<qxTolvaneParameter> copy(original.CopyInstance());
  ASSERT_NE(dynamic_cast<qxTolvaneInt32Parameter*>(copy.get()), nullptr);
  EXPECT_EQ(copy->GetName(), "depth");
  EXPECT_EQ(Text(*copy), "-12");
  copy->SetNull();
  EXPECT_TRUE(copy->IsNull());
  EXPECT_EQ(Text(original), "-12");
}

// Volume and order ID share their value type but stay distinct classes.
TEST(qxTolvaneParameterTest, InstancesOfOneValueTypeReportTheirOwnType) {
  // Both are default-constructed, so each type comes from its class alone, not from a value.
  qxTolvaneVolumeParameter volume;
  qxTolvaneOrderIDParameter orderID;
  EXPECT_EQ(volume.GetParameterType().GetValue(), static_cast<uint32_t>(QX_TOLVANE_PARAMETER_TYPE_VOLUME));
  EXPECT_EQ(orderID.GetParameterType().GetValue(), static_cast<uint32_t>(QX_TOLVANE_PARAMETER_TYPE_ORDER_ID));
}
