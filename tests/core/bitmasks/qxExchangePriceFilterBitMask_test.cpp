// The exchange price-filter mask read from configuration: tokens split at
// commas, trimmed, applied in sorted order, each logged at Info, unknown ones
// at Error. The configuration key is set for each case and restored.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "qxCmdLineArgs.h"
#include "qxEnvironmentKeys.h"
#include "qxLog.h"
#include "qxLogInCallerThread.h"  // the tests read log lines from standard output
#include "qxMarketDataBitMasks.h"

namespace {

const char* const kInfo = "Setting price filter bitmask bit: ";
const char* const kError = "Detected invalid price filter bitmask: ";

// Sets the price-filter key for one test and puts back what was there.
class qxExchangePriceFilterBitMaskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* old = std::getenv(KVX_EXCHANGE_PRICE_FILTERS.c_str());
    _had = old != nullptr;
    if (_had) _old = old;
  }
  void TearDown() override {
    if (_had) {
      ::setenv(KVX_EXCHANGE_PRICE_FILTERS.c_str(), _old.c_str(), 1);
    } else {
      ::unsetenv(KVX_EXCHANGE_PRICE_FILTERS.c_str());
    }
  }

  // Reads `value` into `mask` and answers the message texts of the log lines, in order.
  std::vector<std::string> Read(const char* value, qxExchangePriceFilterBitMask& mask) {
    if (value) {
      ::setenv(KVX_EXCHANGE_PRICE_FILTERS.c_str(), value, 1);
    } else {
      ::unsetenv(KVX_EXCHANGE_PRICE_FILTERS.c_str());
    }
    ::testing::internal::CaptureStdout();
    mask.ReadFromEnvValue(KVX_EXCHANGE_PRICE_FILTERS);
    const std::string out = ::testing::internal::GetCapturedStdout();
    // Each line: "[LVL][time] message [file:line]".
    std::vector<std::string> messages;
    size_t start = 0;
    while (start < out.size()) {
      const size_t end = out.find('\n', start);
      const std::string line = out.substr(start, end - start);
      const size_t open = line.find("] ");
      const size_t close = line.rfind(" [");
      messages.push_back(line.substr(0, 5) + line.substr(open + 2, close - open - 2));
      EXPECT_NE(line.find("[qxBitMask:"), std::string::npos) << line;
      if (end == std::string::npos) break;
      start = end + 1;
    }
    return messages;
  }

 private:
  bool _had = false;
  std::string _old;
};

std::string Info(const std::string& token) { return "[INF]" + std::string(kInfo) + token; }
std::string Error(const std::string& token) { return "[ERR]" + std::string(kError) + token; }

TEST_F(qxExchangePriceFilterBitMaskTest, TokensAndLogLines) {
  struct Case {
    const char* value;
    uint32_t before;
    uint32_t after;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"IMPLIEDS, BLOCK_TRADES", 0x0, 0x3, {Info("BLOCK_TRADES"), Info("IMPLIEDS")}},
      {"SETTLEMENTS,BLOCK_TRADES,SETTLEMENTS", 0x0, 0x9, {Info("BLOCK_TRADES"), Info("SETTLEMENTS")}},
      {"blocK_trades", 0x0, 0x0, {Error("blocK_trades")}},
      {"Block Trades", 0x10, 0x10, {Error("Block Trades")}},
      {"IMPLIEDS,,NEW_PRODUCTS", 0x0, 0x6, {Error(""), Info("IMPLIEDS"), Info("NEW_PRODUCTS")}},
      {" , ,\t,", 0x0, 0x0, {Error("")}},
      {"IMPLIEDS,", 0x0, 0x2, {Info("IMPLIEDS")}},
      {"\tPREV_SETTLEMENTS\r\n", 0x0, 0x10, {Info("PREV_SETTLEMENTS")}},
      {"IMPLIEDS", 0x80000000u, 0x2, {Info("IMPLIEDS")}},
      {"WRONG", 0x80000000u, 0x80000000u, {Error("WRONG")}},
      {"WRONG", 0x40000000u, 0x40000000u, {Error("WRONG")}},
      {"IMPLIEDS", 0x4, 0x6, {Info("IMPLIEDS")}},
      {"", 0x5, 0x5, {}},
      {nullptr, 0x80000000u, 0x80000000u, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value ? c.value : "(not set)");
    qxExchangePriceFilterBitMask mask(c.before);
    EXPECT_EQ(Read(c.value, mask), c.lines);
    EXPECT_EQ(mask.GetValue(), c.after);
  }
}

TEST_F(qxExchangePriceFilterBitMaskTest, ReadingAgainOrsAndLogsAgain) {
  qxExchangePriceFilterBitMask mask;
  EXPECT_EQ(Read("SETTLEMENTS", mask), std::vector<std::string>{Info("SETTLEMENTS")});
  EXPECT_EQ(Read("SETTLEMENTS, NEW_PRODUCTS", mask),
            (std::vector<std::string>{Info("NEW_PRODUCTS"), Info("SETTLEMENTS")}));
  EXPECT_EQ(mask.GetValue(), 0xCu);
  EXPECT_EQ(mask.GetShortDescription(","), "NEW_PRODUCTS,SETTLEMENTS");
  EXPECT_EQ(mask.GetLongDescription(","), "New products,Settlements");
}

TEST_F(qxExchangePriceFilterBitMaskTest, TokenSetIsSortedAndUnique) {
  ::setenv(KVX_EXCHANGE_PRICE_FILTERS.c_str(), " b ,a,,\xC3\xA9,B,a , z", 1);
  std::set<std::string> tokens = {"kept"};
  GetEnvValueAsStringSet(qxCmdLineArgs::GetInstance(), KVX_EXCHANGE_PRICE_FILTERS, tokens);
  // Byte-wise order: the empty token first, a byte above 0x7F after every ASCII one.
  const std::vector<std::string> expected = {"", "B", "a", "b", "kept", "z", "\xC3\xA9"};
  EXPECT_EQ(std::vector<std::string>(tokens.begin(), tokens.end()), expected);
}

// With the minimum level above Error, a rejected token leaves no trace. The
// level is read once, by the log manager's creation, so this runs in a fresh
// process.
TEST(qxExchangePriceFilterBitMaskDeathTest, RejectedTokenSilentAboveErrorLevel) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        ::setenv("KVX_LOG_LEVEL", "7", 1);  // Fatal and above
        ::setenv(KVX_EXCHANGE_PRICE_FILTERS.c_str(), "WRONG,IMPLIEDS", 1);
        qxLogManager::GetInstance();
        ::testing::internal::CaptureStdout();
        qxExchangePriceFilterBitMask mask;
        mask.ReadFromEnvValue(KVX_EXCHANGE_PRICE_FILTERS);
        const std::string out = ::testing::internal::GetCapturedStdout();
        std::fprintf(stderr, "value=%u output=[%s]", mask.GetValue(), out.c_str());
        std::exit(out.empty() && mask.GetValue() == 0x2 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "value=2 output=\\[\\]");
}

}  // namespace
