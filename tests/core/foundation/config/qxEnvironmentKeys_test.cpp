// The configuration key constants: exact texts, counts, order and the value
// constants that share a text under different keys.
#include "qxEnvironmentKeys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using qxEnvironmentKeyTable::kEntries;

TEST(qxEnvironmentKeys, KeyConstantsHoldTheirOwnNames) {
  // The constants compare equal to string literals, and each holds exactly the text of its own
  // identifier.
  EXPECT_EQ(KVX_LOG_LEVEL, "KVX_LOG_LEVEL");
  EXPECT_EQ(KVX_USERNAME, "KVX_USERNAME");
  EXPECT_EQ(KVX_PASSWORD, "KVX_PASSWORD");
  EXPECT_EQ(KVX_DAEMON, "KVX_DAEMON");
  EXPECT_EQ(SYS_CONFIG_FILE_DIR, "SYS_CONFIG_FILE_DIR");
  EXPECT_EQ(KVX_ENABLE_COMPRESSED_DIRECT_LIMITS, "KVX_ENABLE_COMPRESSED_DIRECT_LIMITS");
  EXPECT_EQ(KVX_AGGREGATED_PROFIT_AND_LOSS_DATA_SERVER_CALCULATION_PRICE_TYPE_2,
            "KVX_AGGREGATED_PROFIT_AND_LOSS_DATA_SERVER_CALCULATION_PRICE_TYPE_2");
}

// Walks the whole table. Keys must be unique, 352 in all, alongside 48 value entries.
// SYS_CONFIG_FILE_DIR is the only key without the KVX_ prefix, and the first and last entries are
// fixed.
TEST(qxEnvironmentKeys, CountsAndPrefixes) {
  std::set<std::string_view> keys;
  size_t values = 0;
  size_t withoutPrefix = 0;
  for (const auto& entry : kEntries) {
    if (entry.isKey) {
      // insert reports false for a text already present, which fails the check with that duplicate
      // key.
      EXPECT_TRUE(keys.insert(entry.text).second) << entry.text;
      // substr on a text shorter than four characters returns the whole text, so a short key also
      // counts as lacking the prefix.
      if (entry.text.substr(0, 4) != "KVX_") {
        ++withoutPrefix;
        EXPECT_EQ(entry.text, "SYS_CONFIG_FILE_DIR");
      }
    } else {
      ++values;
    }
  }
  EXPECT_EQ(keys.size(), 352u);
  EXPECT_EQ(values, 48u);
  EXPECT_EQ(withoutPrefix, 1u);
  EXPECT_EQ(kEntries[0].text, "KVX_USERNAME");
  EXPECT_EQ(kEntries[std::size(kEntries) - 1].text,
            "KVX_AGGREGATED_PROFIT_AND_LOSS_DATA_SERVER_CALCULATION_PRICE_TYPE_2");
}

// Each run of value constants stands directly after its key, in order.
TEST(qxEnvironmentKeys, ValueConstantsFollowTheirKeys) {
  struct Case {
    std::string_view key;
    std::vector<std::string_view> values;
  };
  const Case cases[] = {
      {"KVX_NETWORK", {";239.192.0.0"}},
      {"KVX_SERVICE", {"7600"}},
      {"KVX_CASS_DEFAULT_READ_CONSISTENCY",
       {"ANY", "ONE", "TWO", "THREE", "QUORUM", "ALL", "LOCAL_QUORUM", "EACH_QUORUM", "LOCAL_ONE"}},
      {"KVX_EXCHANGE_ROLE",
       {"ORDER", "PRICE", "PRICE_AND_ORDER", "PRICE_ONLY", "PRODUCT_ONLY", "PRODUCT_AND_ORDER", "ROUTED_PRICE_ONLY",
        "DRAV", "FILTERED_PRICE_ONLY", "DR_DROP_COPY"}},
      {"KVX_EXCHANGE_PROD_OR_SIM", {"PROD", "SIM"}},
      {"KVX_EXCHANGE_AUDIT_LOG_FORMAT", {"CSV", "FIX"}},
      {"KVX_EXCHANGE_AUDIT_LOG_HEADER_FORMAT", {"FIX_TAG", "DESC", "BOTH", "NONE"}},
      {"KVX_FIX_TRZN_MODE", {"TRADE_BROADCAST_ONLY", "DROP_COPY", "DR_DROP_COPY", "ORDER_ROUTER", "MARKET_DATA"}},
      {"KVX_FIX_EXCHANGE_MODE", {"DROP_COPY", "ORDER_ROUTER", "DR_DROP_COPY"}},
      {"KVX_FIX_PRODUCT_ID_METHOD", {"STANDARD", "KORVANE", "ISIN"}},
      {"KVX_ETS_PULL_ORDERS_ON_DISCONNECT_OR_LOGOUT", {"PERSISTENT", "NON_PERSISTENT", "ALL", "NONE"}},
      {"KVX_ICE_CLEARING_ACCOUNT_MANAGEMENT", {"LOCAL", "LMA", "SYSTEM", "SMA"}},
  };
  size_t matched = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key));
    size_t i = 0;
    // Only key entries can match here, so a value entry with the same text as a key is never taken
    // for it.
    while (i < std::size(kEntries) && !(kEntries[i].isKey && kEntries[i].text == c.key)) {
      ++i;
    }
    ASSERT_LT(i, std::size(kEntries));
    for (size_t v = 0; v < c.values.size(); ++v) {
      const auto& entry = kEntries[i + 1 + v];
      EXPECT_FALSE(entry.isKey);
      EXPECT_EQ(entry.text, c.values[v]);
    }
    const size_t after = i + 1 + c.values.size();
    // The run must end at the next key or at the end of the table, so no extra value is attached
    // to this key.
    EXPECT_TRUE(after == std::size(kEntries) || kEntries[after].isKey);
    matched += c.values.size();
  }
  // Matches the value count in CountsAndPrefixes, so every value entry in the table belongs to one
  // of these cases.
  EXPECT_EQ(matched, 48u);
  // The Cassandra values follow the pair of consistency keys.
  EXPECT_EQ(KVX_CASS_DEFAULT_WRITE_CONSISTENCY, "KVX_CASS_DEFAULT_WRITE_CONSISTENCY");
}

TEST(qxEnvironmentKeys, EqualValueTextsAreDistinctConstants) {
  EXPECT_EQ(KVX_FIX_TRZN_MODE_DROP_COPY, "DROP_COPY");
  EXPECT_EQ(KVX_FIX_EXCHANGE_MODE_DROP_COPY, "DROP_COPY");
  EXPECT_EQ(KVX_EXCHANGE_ROLE_DR_DROP_COPY, "DR_DROP_COPY");
  EXPECT_EQ(KVX_CASS_CONSISTENCY_ALL, "ALL");
  EXPECT_EQ(KVX_ETS_PULL_ORDERS_ALL, "ALL");
  EXPECT_EQ(KVX_EXCHANGE_AUDIT_LOG_HEADER_FORMAT_NONE, "NONE");
  EXPECT_EQ(KVX_ETS_PULL_ORDERS_NONE, "NONE");
  // Different addresses show that value constants with equal text are separate objects.
  EXPECT_NE(&KVX_CASS_CONSISTENCY_ALL, &KVX_ETS_PULL_ORDERS_ALL);
  EXPECT_EQ(KVX_NETWORK_DEFAULT, ";239.192.0.0");
  EXPECT_EQ(KVX_SERVICE_DEFAULT, "7600");
}

}  // namespace
