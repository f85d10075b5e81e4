/*
 * Tests the raw, abbreviated and one-place abbreviated volume converters. It covers text for 32-
 * and 64-bit volumes, parsing with its result, volume and flag, increments, and accepted
 * characters. It also covers the helper, which formats through shared converters and creates new
 * ones.
 */
#include "qxVolumeConverter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

namespace {

// Starts from "old" so that a test can see every call overwrite the text, even with an empty one.
std::string Text32(const qxVolumeConverter& converter, unsigned int volume) {
  std::string text = "old";
  converter.GetAsString(qxVolume32(volume), text);
  return text;
}

std::string Text64(const qxVolumeConverter& converter, int64_t volume) {
  std::string text = "old";
  converter.GetAsString(qxVolume64(volume), text);
  return text;
}

// The abbreviated texts drop trailing zeros and cut rather than round. 1050 at one place becomes
// 1.0 and then "1k", and 1999999 gives "1.9M", not "2.0M".
TEST(qxVolumeConverterTest, AbbreviatedTextsCutToTheirPlaces) {
  const qxVolumeConverter_Abbreviated abbreviated;
  const qxVolumeConverter_Abbreviated_1DP oneDP;
  struct Case {
    unsigned int volume;
    const char* abbreviated;
    const char* oneDP;
  };
  const Case cases[] = {
      {0, "0", "0"},
      {999, "999", "999"},
      {1000, "1k", "1k"},
      {1234, "1.234k", "1.2k"},
      {1500, "1.5k", "1.5k"},
      {1050, "1.05k", "1k"},
      {999999, "999.999k", "999.9k"},
      {1000000, "1M", "1M"},
      {1000001, "1.000001M", "1M"},
      {1234567, "1.234567M", "1.2M"},
      {1999999, "1.999999M", "1.9M"},
      {4294967293u, "4294.967293M", "4294.9M"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.volume);
    EXPECT_EQ(Text32(abbreviated, c.volume), c.abbreviated);
    EXPECT_EQ(Text32(oneDP, c.volume), c.oneDP);
    // The same volume in the 64-bit width gives the same text.
    EXPECT_EQ(Text64(abbreviated, c.volume), c.abbreviated);
    EXPECT_EQ(Text64(oneDP, c.volume), c.oneDP);
  }
}

// 9007199254740993 cannot be held by a double, so its exact digits show the text is built from the
// integer. INT64_MIN keeps its sign and all its digits.
TEST(qxVolumeConverterTest, SixtyFourBitTextsKeepSignAndDigits) {
  const qxVolumeConverter_Abbreviated abbreviated;
  const qxVolumeConverter_Abbreviated_1DP oneDP;
  const qxVolumeConverter_Raw raw;
  struct Case {
    int64_t volume;
    const char* raw;
    const char* abbreviated;
    const char* oneDP;
  };
  const Case cases[] = {
      {-42, "-42", "-42", "-42"},
      {-999, "-999", "-999", "-999"},
      {-1000, "-1000", "-1k", "-1k"},
      {-1500, "-1500", "-1.5k", "-1.5k"},
      {-1999999, "-1999999", "-1.999999M", "-1.9M"},
      // Beyond the precision of a double the digits still come out exactly.
      {9007199254740993, "9007199254740993", "9007199254.740993M", "9007199254.7M"},
      {9223372036854775805, "9223372036854775805", "9223372036854.775805M", "9223372036854.7M"},
      {INT64_MIN, "-9223372036854775808", "-9223372036854.775808M", "-9223372036854.7M"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.volume);
    EXPECT_EQ(Text64(raw, c.volume), c.raw);
    EXPECT_EQ(Text64(abbreviated, c.volume), c.abbreviated);
    EXPECT_EQ(Text64(oneDP, c.volume), c.oneDP);
  }
}

// Every converter gives an empty text for NULL and NO_CHANGE in both widths, while 0 still gives
// "0".
TEST(qxVolumeConverterTest, SpecialVolumesGiveEmptyTexts) {
  const qxVolumeConverter_Raw raw;
  const qxVolumeConverter_Abbreviated abbreviated;
  const qxVolumeConverter_Abbreviated_1DP oneDP;
  for (const qxVolumeConverter* converter : std::vector<const qxVolumeConverter*>{&raw, &abbreviated, &oneDP}) {
    SCOPED_TRACE(typeid(*converter).name());
    EXPECT_EQ(Text32(*converter, qxVolume32::NULL_VALUE), "");
    EXPECT_EQ(Text32(*converter, qxVolume32::NO_CHANGE_VALUE), "");
    EXPECT_EQ(Text64(*converter, qxVolume64::NULL_VALUE), "");
    EXPECT_EQ(Text64(*converter, qxVolume64::NO_CHANGE_VALUE), "");
  }
  EXPECT_EQ(Text32(raw, 0), "0");
  EXPECT_EQ(Text32(raw, 4294967293u), "4294967293");
}

TEST(qxVolumeConverterTest, RawParsing) {
  const qxVolumeConverter_Raw raw;
  struct Case {
    const char* text;
    bool result;
    unsigned int volume;
  };
  // Each row starts the volume at 123 and the flag at true. A failure must still overwrite the
  // volume, and the raw converter always clears the flag.
  const unsigned int kNull = qxVolume32::NULL_VALUE;
  // The raw reader takes plain digits only: any sign, space, point or suffix is refused. The empty
  // text succeeds with NULL, and 4294967294 is stored as NO_CHANGE yet reported as a failure.
  const Case cases[] = {
      {"", true, kNull},
      {"0", true, 0},
      {"750", true, 750},
      {"4294967293", true, 4294967293u},
      {"4294967294", false, qxVolume32::NO_CHANGE_VALUE},  // stored, but not a volume
      {"4294967295", false, kNull},
      {"4294967296", false, kNull},
      {"99999999999999999999999", false, kNull},
      {"-7", false, kNull},
      {"+7", false, kNull},
      {" 7", false, kNull},
      {"7 ", false, kNull},
      {"1.5", false, kNull},
      {"1k", false, kNull},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    qxVolume32 volume(123);
    bool flag = true;
    EXPECT_EQ(raw.SetFromString(c.text, volume, flag), c.result);
    EXPECT_EQ(volume.GetValue(), c.volume);
    EXPECT_FALSE(flag);
  }
}

TEST(qxVolumeConverterTest, AbbreviatedParsing) {
  const qxVolumeConverter_Abbreviated abbreviated;
  const qxVolumeConverter_Abbreviated_1DP oneDP;
  const unsigned int kNull = qxVolume32::NULL_VALUE;
  struct Outcome {
    bool result;
    unsigned int volume;
    bool flag;
  };
  struct Case {
    const char* text;
    Outcome abbreviated;
    Outcome oneDP;
  };
  // The flag starts as the opposite of its expected value, so each row proves that the call wrote
  // it. The one-place reader refuses more than one fractional digit with M, as in 1.25m, and both
  // readers refuse more than three with k, as in 1.2345k.
  const Case cases[] = {
      {"", {true, kNull, false}, {true, kNull, false}},
      {"750", {true, 750, false}, {true, 750, false}},
      {"+7", {true, 7, false}, {true, 7, false}},
      {"1.5k", {true, 1500, false}, {true, 1500, false}},
      {"1.5K", {true, 1500, false}, {true, 1500, false}},
      {".5k", {true, 500, false}, {true, 500, false}},
      {"1.25m", {true, 1250000, false}, {false, kNull, false}},
      {"1.234567M", {true, 1234567, false}, {false, kNull, false}},
      {"0.000001M", {true, 1, false}, {false, kNull, false}},
      {"1.2345k", {false, kNull, false}, {false, kNull, false}},
      {"12.5", {false, kNull, true}, {false, kNull, true}},
      {"1.", {false, kNull, true}, {false, kNull, true}},
      {"k", {false, kNull, false}, {false, kNull, false}},
      {"-7", {false, kNull, true}, {false, kNull, true}},
      {"-0k", {true, 0, false}, {true, 0, false}},
      {"5000000k", {false, kNull, true}, {false, kNull, true}},
      {"12x", {false, kNull, false}, {false, kNull, false}},
      {"1.5kk", {false, kNull, false}, {false, kNull, false}},
      {"4294967293", {true, 4294967293u, false}, {true, 4294967293u, false}},
      // The NO_CHANGE and NULL numbers are no volumes.
      {"4294967294", {false, kNull, true}, {false, kNull, true}},
      {"4294967.295k", {false, kNull, true}, {false, kNull, false}},
      {"4294.9673M", {false, kNull, true}, {false, kNull, false}},
      {"4295.0M", {false, kNull, true}, {false, kNull, true}},
      {"4294967296", {false, kNull, true}, {false, kNull, true}},
      // A product beyond the 64-bit mantissa is refused, never read as 0.
      {"9223372036854775M", {false, kNull, true}, {false, kNull, true}},
      {"92233720368547758.0k", {false, kNull, true}, {false, kNull, true}},
      // A number the decimal cannot hold is no number.
      {"99999999999999999999k", {false, kNull, false}, {false, kNull, false}},
      {"9223372036854775.5k", {false, kNull, true}, {false, kNull, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    {
      qxVolume32 volume(123);
      bool flag = !c.abbreviated.flag;
      EXPECT_EQ(abbreviated.SetFromString(c.text, volume, flag), c.abbreviated.result);
      EXPECT_EQ(volume.GetValue(), c.abbreviated.volume);
      EXPECT_EQ(flag, c.abbreviated.flag);
    }
    {
      qxVolume32 volume(123);
      bool flag = !c.oneDP.flag;
      EXPECT_EQ(oneDP.SetFromString(c.text, volume, flag), c.oneDP.result);
      EXPECT_EQ(volume.GetValue(), c.oneDP.volume);
      EXPECT_EQ(flag, c.oneDP.flag);
    }
  }
}

TEST(qxVolumeConverterTest, AbbreviatedTextsReadBack) {
  const qxVolumeConverter_Abbreviated abbreviated;
  // Every text written by the abbreviated converter, up to 4294967293, reads back as the same
  // volume.
  for (const unsigned int volume : {0u, 7u, 999u, 1000u, 1001u, 123456u, 999999u, 1000000u, 87654321u, 4294967293u}) {
    SCOPED_TRACE(volume);
    qxVolume32 parsed;
    bool flag = false;
    EXPECT_TRUE(abbreviated.SetFromString(Text32(abbreviated, volume), parsed, flag));
    EXPECT_EQ(parsed.GetValue(), volume);
  }
}

TEST(qxVolumeConverterTest, Increments) {
  const qxVolumeConverter_Raw raw;
  const qxVolumeConverter_Abbreviated abbreviated;
  const qxVolumeConverter_Abbreviated_1DP oneDP;
  struct Case {
    unsigned int volume;
    unsigned int increment;
  };
  // The increment grows tenfold with each extra digit from 1000 on and stops at 1000000 from eight
  // digits up. NULL and NO_CHANGE get 10, and the raw converter always steps by 1.
  const Case cases[] = {
      {0, 10},          {999, 10},           {1000, 100},          {9999, 100},
      {10000, 1000},    {99999, 1000},       {100000, 10000},      {999999, 10000},
      {1000000, 100000}, {9999999, 100000},  {10000000, 1000000},  {4294967293u, 1000000},
      {qxVolume32::NULL_VALUE, 10}, {qxVolume32::NO_CHANGE_VALUE, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.volume);
    EXPECT_EQ(abbreviated.GetIncrement(qxVolume32(c.volume)), c.increment);
    EXPECT_EQ(oneDP.GetIncrement(qxVolume32(c.volume)), c.increment);
    EXPECT_EQ(raw.GetIncrement(qxVolume32(c.volume)), 1u);
  }
}

TEST(qxVolumeConverterTest, CharacterFilter) {
  const qxVolumeConverter_Raw raw;
  const qxVolumeConverter_Abbreviated abbreviated;
  const qxVolumeConverter_Abbreviated_1DP oneDP;
  // The loop covers both signed and unsigned char values. Digits, codes below 32 and bytes above
  // 127 are always accepted; the abbreviated converters also accept the point and k, K, m and M.
  // '+' is refused here even though the abbreviated reader parses "+7".
  for (int c = -128; c < 256; ++c) {
    SCOPED_TRACE(c);
    const bool always = (c >= '0' && c <= '9') || c < 32 || c > 127;
    const bool suffixOrPoint = c == '.' || c == 'k' || c == 'K' || c == 'm' || c == 'M';
    EXPECT_EQ(raw.IsValidChar(c), always);
    EXPECT_EQ(abbreviated.IsValidChar(c), always || suffixOrPoint);
    EXPECT_EQ(oneDP.IsValidChar(c), always || suffixOrPoint);
  }
  EXPECT_FALSE(raw.IsValidChar(127));
  EXPECT_FALSE(abbreviated.IsValidChar('-'));
  EXPECT_FALSE(abbreviated.IsValidChar(' '));
}

TEST(qxVolumeConverterHelperTest, FormatsThroughSharedConverters) {
  struct Case {
    qxEnumValue format;
    unsigned int volume;
    const char* text;
  };
  // UNDEFINED and NO_CHANGE formats both give the raw digits.
  const Case cases[] = {
      {UNDEFINED_VALUE, 2500, "2500"},
      {NO_CHANGE_VALUE, 2500, "2500"},
      {QX_VOLUME_FORMAT_ABBREVIATED, 2500, "2.5k"},
      {QX_VOLUME_FORMAT_ABBREVIATED_1DP, 1234567, "1.2M"},
      {QX_VOLUME_FORMAT_ABBREVIATED, 1234567, "1.234567M"},
      {QX_VOLUME_FORMAT_ABBREVIATED, qxVolume32::NULL_VALUE, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    const qxVolumeFormatEnum format(c.format);
    std::string text = "old";
    EXPECT_TRUE(qxVolumeConverterHelper::GetFormattedDisplayVolume(qxVolume32(c.volume), format, text));
    EXPECT_EQ(text, c.text);
    text = "old";
    // The 32-bit NULL maps to the 64-bit NULL, so both widths must give the same empty text.
    const int64_t wide = c.volume == qxVolume32::NULL_VALUE ? qxVolume64::NULL_VALUE : int64_t{c.volume};
    EXPECT_TRUE(qxVolumeConverterHelper::GetFormattedDisplayVolume(qxVolume64(wide), format, text));
    EXPECT_EQ(text, c.text);
  }
}

TEST(qxVolumeConverterHelperTest, CreatesNewConvertersOfTheSharedClass) {
  struct Case {
    qxEnumValue format;
    const std::type_info& type;
  };
  const Case cases[] = {
      {UNDEFINED_VALUE, typeid(qxVolumeConverter_Raw)},
      {QX_VOLUME_FORMAT_ABBREVIATED, typeid(qxVolumeConverter_Abbreviated)},
      {QX_VOLUME_FORMAT_ABBREVIATED_1DP, typeid(qxVolumeConverter_Abbreviated_1DP)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    const std::unique_ptr<qxVolumeConverter> first(qxVolumeConverterHelper::CreateVolumeConverter(c.format));
    const std::unique_ptr<qxVolumeConverter> second(qxVolumeConverterHelper::CreateVolumeConverter(c.format));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Each creation returns a separate object of the format's class, and Clone keeps that class.
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(typeid(*first), c.type);
    EXPECT_EQ(typeid(*second), c.type);
    const std::unique_ptr<qxVolumeConverter> clone(first->Clone());
    EXPECT_EQ(typeid(*clone), c.type);
  }
}

TEST(qxVolumeConverterHelperTest, SharedConvertersServeThreadsAtOnce) {
  // The first hand-out of each shared converter may come from several threads.
  std::vector<std::thread> threads;
  std::vector<std::string> texts(8);
  for (size_t i = 0; i < texts.size(); ++i) {
    // Even threads format abbreviated and odd threads one-place, and each writes only its own text
    // slot.
    threads.emplace_back([i, &texts] {
      const qxVolumeFormatEnum format(i % 2 == 0 ? QX_VOLUME_FORMAT_ABBREVIATED : QX_VOLUME_FORMAT_ABBREVIATED_1DP);
      for (int n = 0; n < 1000; ++n) {
        (void)qxVolumeConverterHelper::GetFormattedDisplayVolume(qxVolume32(1234567), format, texts[i]);
      }
    });
  }
  for (std::thread& t : threads) t.join();
  for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i], i % 2 == 0 ? "1.234567M" : "1.2M");
}

}  // namespace
