/*
 * Tests qxMoney (a qxDecimal amount with a currency), qxExchangeRate for one currency pair,
 * qxExchangeRateList of rates keyed by pair, the process-wide qxExchangeRateConverter, and the
 * rate dumps to the log. The helpers D, M and T build amounts and money from texts and show money
 * by its log text, so most cases compare strings. A conversion multiplies by a rate whose source
 * matches the money's currency. The list looks up the exact source-target pair, and the converter
 * goes through the list it holds, using its default target when no target is given. The converter
 * tests restore its shared state in TearDown, and the dump tests read log entries through a
 * captured device.
 */
#include "qxMoney.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "qxCapturedLogDevice.h"
#include "qxExchangeRate.h"
#include "qxExchangeRateConverter.h"
#include "qxExchangeRateList.h"
#include "qxLog.h"

namespace {

const qxCurrencyEnum GBP(QX_CURRENCY_GBP);
const qxCurrencyEnum EUR(QX_CURRENCY_EUR);
const qxCurrencyEnum USD(QX_CURRENCY_USD);
const qxCurrencyEnum JPY(QX_CURRENCY_JPY);
const qxCurrencyEnum NONE;

qxDecimal D(const char* text) { return qxDecimal(std::string(text), '.'); }
qxMoney M(const char* amount, const qxCurrencyEnum& currency) { return qxMoney(D(amount), currency); }
std::string T(const qxMoney& money) { return money.GetAsLogString('.'); }

// A default money is 0 with the undefined currency. SetNoChange keeps the currency (GBP's value
// stays 2), while SetNull also clears it to 0, the undefined currency.
TEST(qxMoney, States) {
  EXPECT_EQ(T(qxMoney()), "0???");
  EXPECT_TRUE(qxMoney::GetNullMoney().IsNull());
  EXPECT_TRUE(qxMoney::GetNullMoney().GetCurrency().IsUndefined());
  qxMoney m = M("10", GBP);
  m.SetNoChange();
  EXPECT_TRUE(m.IsNoChange());
  EXPECT_EQ(m.GetCurrency().GetValue(), 2u);
  m.SetNull();
  EXPECT_TRUE(m.IsNull());
  EXPECT_EQ(m.GetCurrency().GetValue(), 0u);
  static_assert(std::is_trivially_destructible_v<qxMoney>);
}

TEST(qxMoney, Texts) {
  qxMoney noChange;
  noChange.SetNoChange();
  qxMoney nullPounds(qxDecimal(qxNullInit), GBP);
  struct Case {
    qxMoney money;
    const char* text;
    const char* log;
  } cases[] = {
      {M("12.50", GBP), "12.50GBP", "12.50GBP"},
      {M("3", NONE), "3???", "3???"},
      {M("-0.05", USD), "-0.05USD", "-0.05USD"},
      {nullPounds, "GBP", "NULL"},
      {noChange, "NO_CHANGE", "NO_CHANGE"},
      {qxMoney::GetNullMoney(), "???", "NULL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.money.GetAsString('.'), c.text);
    EXPECT_EQ(c.money.GetAsLogString('.'), c.log);
  }
  EXPECT_EQ(M("12.50", GBP).GetAsString(','), "12,50GBP");
}

// The amount text must be followed directly by an upper-case code, and a code alone gives a NULL
// amount under that currency. A refused text, unlike with qxDecimal, leaves the money NULL with
// the undefined currency instead of keeping 7 JPY.
TEST(qxMoney, SetFromString) {
  struct Case {
    const char* text;
    char separator;
    const char* result;  // the log text, "NULL???" for a refused text
    bool ok;
  } cases[] = {
      {"12.50GBP", '.', "12.50GBP", true},
      {"-3USD", '.', "-3USD", true},
      {"+.5EUR", '.', "0.5EUR", true},
      {"12,50GBP", ',', "12.50GBP", true},
      {"USD", '.', "NULL USD", true},  // the name alone: a NULL amount
      {"12.50gbp", '.', "", false},
      {"12.50 GBP", '.', "", false},
      {"12,50GBP", '.', "", false},
      {"1.2.3GBP", '.', "", false},
      {"1.5.0GBP", '.', "", false},
      {"1.5XYZ", '.', "", false},
      {"GB", '.', "", false},
      {"", '.', "", false},
      {"12.50", '.', "", false},
      {"99999999999999999999GBP", '.', "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    qxMoney m = M("7", JPY);
    const qxErrorEnum result = m.SetFromString(c.text, c.separator);
    if (c.ok) {
      EXPECT_TRUE(result.IsOK());
      // A NULL money has an empty amount text, so the code is shown after "NULL " to check the
      // currency kept.
      const std::string shown =
          m.IsNull() ? "NULL " + m.GetCurrency().GetShortDescription() : m.GetAsString('.');
      EXPECT_EQ(shown, c.result);
    } else {
      EXPECT_EQ(result, QX_ERR_INVALID_PARAMETER);
      EXPECT_TRUE(m.IsNull());
      EXPECT_TRUE(m.GetCurrency().IsUndefined());
    }
  }
}

// Same-currency operations follow qxDecimal's rules, so 10.00 * 1.5 keeps 2 places. Mixing
// currencies gives NULL with the undefined currency, in the compound form too. A plain decimal
// operand keeps the currency, a NULL decimal leaves the money as it was, and dividing by zero
// gives NULL. Unary minus negates in place, as it does for qxDecimal.
TEST(qxMoney, Arithmetic) {
  EXPECT_EQ(T(M("10", GBP) + M("5", GBP)), "15GBP");
  EXPECT_EQ(T(M("10", GBP) - M("5.5", GBP)), "4.5GBP");
  EXPECT_EQ(T(M("10.00", GBP) * M("1.5", GBP)), "15.00GBP");
  const qxMoney mixed = M("10", GBP) + M("5", USD);
  EXPECT_TRUE(mixed.IsNull());
  EXPECT_TRUE(mixed.GetCurrency().IsUndefined());
  qxMoney m = M("10", GBP);
  m += M("5", USD);
  EXPECT_TRUE(m.IsNull());
  EXPECT_TRUE(m.GetCurrency().IsUndefined());

  EXPECT_EQ(T(M("10", GBP) + D("0.25")), "10.25GBP");
  EXPECT_EQ(T(M("10.00", GBP) / D("4")), "2.50GBP");
  EXPECT_EQ(T(M("10", GBP) / D("0")), "NULL");
  qxMoney n = M("1.5", EUR);
  n *= D("1.5");
  EXPECT_EQ(T(n), "2.3EUR");
  n += qxDecimal(qxNullInit);
  EXPECT_EQ(T(n), "2.3EUR");

  qxMoney x = M("2.5", USD);
  const qxMoney y = -x;
  EXPECT_EQ(T(x), "-2.5USD");
  EXPECT_EQ(T(y), "-2.5USD");
  x.InvertSign();
  EXPECT_EQ(T(x), "2.5USD");
}

// Across currencies, an ordering holds only when the currency values and the amounts point the
// same way or the amounts are equal. 10 GBP against 5 USD points opposite ways, so all four
// ordering operators are false.
TEST(qxMoney, Comparisons) {
  struct Case {
    qxMoney a, b;
    bool eq, ne, lt, le, gt, ge;
  } cases[] = {
      {M("10", GBP), M("10.00", GBP), true, false, false, true, false, true},
      {M("5", GBP), M("10", GBP), false, true, true, true, false, false},
      {M("10", GBP), M("10", USD), false, true, true, true, false, false},  // 1401 < 1403
      {M("5", GBP), M("10", USD), false, true, true, true, false, false},
      {M("10", USD), M("5", GBP), false, true, false, false, true, true},
      {M("10", GBP), M("5", USD), false, true, false, false, false, false},
      {M("5", USD), M("10", GBP), false, true, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(T(c.a) + " vs " + T(c.b));
    EXPECT_EQ(c.a == c.b, c.eq);
    EXPECT_EQ(c.a != c.b, c.ne);
    EXPECT_EQ(c.a < c.b, c.lt);
    EXPECT_EQ(c.a <= c.b, c.le);
    EXPECT_EQ(c.a > c.b, c.gt);
    EXPECT_EQ(c.a >= c.b, c.ge);
  }
}

// The converted amount takes the larger place count of amount and rate, so 10.00 * 1.2500 is
// 12.5000. Money in any other currency than the rate's source gives NULL.
TEST(qxExchangeRate, ConvertsOnlyItsSourceCurrency) {
  const qxExchangeRate rate(GBP, USD, D("1.2500"));
  EXPECT_EQ(rate.GetAsString(), "GBP:USD=1.2500");
  EXPECT_EQ(rate.GetAsLogString(), "GBP:USD=1.2500");
  EXPECT_EQ(T(rate.ConvertToTargetCurrency(M("10.00", GBP))), "12.5000USD");  // the larger place count
  EXPECT_TRUE(rate.ConvertToTargetCurrency(M("10", EUR)).IsNull());
  EXPECT_EQ(qxExchangeRate().GetAsString(), "UNDEFINED:UNDEFINED=0");

  // A rate that is not valid converts nothing rather than relabelling.
  const qxExchangeRate missing(GBP, USD, qxDecimal(qxNullInit));
  const qxMoney converted = missing.ConvertToTargetCurrency(M("10", GBP));
  EXPECT_TRUE(converted.IsNull());
  EXPECT_TRUE(converted.GetCurrency().IsUndefined());
  EXPECT_EQ(missing.GetAsString(), "GBP:USD=");
  EXPECT_EQ(missing.GetAsLogString(), "GBP:USD=NULL");
}

// A list with GBP->USD 1.25, GBP->EUR 1.10 and USD->GBP 0.80.
class qxExchangeRateListTest : public ::testing::Test {
 protected:
  // Each test starts from a fresh list holding these three rates.
  void SetUp() override {
    list.SetExchangeRate(qxExchangeRate(GBP, USD, D("1.25")));
    list.SetExchangeRate(qxExchangeRate(GBP, EUR, D("1.10")));
    list.SetExchangeRate(qxExchangeRate(USD, GBP, D("0.80")));
  }
  qxExchangeRateList list;
};

// Only the exact source-target pair is looked up. Money already in the target currency comes back
// unchanged without needing a rate. A NULL amount is relabelled with the target, while a rate
// holding NO_CHANGE gives NULL with the undefined currency.
TEST_F(qxExchangeRateListTest, Conversions) {
  qxExchangeRateList withNullRate;
  withNullRate.SetExchangeRate(qxExchangeRate(GBP, JPY, qxDecimal(qxNoChangeInit)));
  struct Case {
    const qxExchangeRateList* rates;
    qxMoney money;
    qxCurrencyEnum target;
    const char* result;
  } cases[] = {
      {&list, M("10.00", GBP), USD, "12.50USD"},
      {&list, M("10", GBP), USD, "12.50USD"},  // the larger place count
      {&list, M("10", GBP), EUR, "11.00EUR"},
      {&list, M("10", USD), GBP, "8.00GBP"},
      {&list, M("10", EUR), GBP, "NULL"},     // no rate for the pair
      {&list, M("10", USD), EUR, "NULL"},     // no chaining through a third currency
      {&list, M("10", JPY), JPY, "10JPY"},    // same currency: no rate needed
      {&list, qxMoney(qxDecimal(qxNullInit), GBP), USD, "NULL"},
      {&withNullRate, M("10", GBP), JPY, "NULL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(T(c.money) + " to " + c.target.GetShortDescription());
    const qxMoney converted = c.rates->ConvertToTargetCurrency(c.money, c.target);
    EXPECT_EQ(T(converted), c.result);
  }
  // A NULL amount keeps its state under the target currency.
  EXPECT_EQ(list.ConvertToTargetCurrency(qxMoney(qxDecimal(qxNullInit), GBP), USD).GetCurrency(), USD);
  EXPECT_TRUE(withNullRate.ConvertToTargetCurrency(M("10", GBP), JPY).GetCurrency().IsUndefined());
}

TEST_F(qxExchangeRateListTest, SetReplacesAndRemoveBySource) {
  list.SetExchangeRate(qxExchangeRate(GBP, USD, D("1.30")));
  // The vector starts with one entry, so GetExchangeRates must replace its contents rather than
  // append, giving exactly the two GBP rates.
  std::vector<const qxExchangeRate*> rates{nullptr};
  list.GetExchangeRates(GBP, rates);
  ASSERT_EQ(rates.size(), 2u);
  EXPECT_EQ(rates[0]->GetAsString(), "GBP:EUR=1.10");  // by ascending target
  EXPECT_EQ(rates[1]->GetAsString(), "GBP:USD=1.30");
  EXPECT_EQ(list.GetExchangeRateMap().size(), 3u);

  // Every rate whose source is GBP goes, and the USD rate stays.
  list.RemoveExchangeRates(GBP);
  list.GetExchangeRates(GBP, rates);
  EXPECT_TRUE(rates.empty());
  list.GetExchangeRates(USD, rates);
  ASSERT_EQ(rates.size(), 1u);
  EXPECT_EQ(rates[0]->GetAsString(), "USD:GBP=0.80");
}

// Removing by the source currency of a rate the list holds (and deletes)
// removes what an equal copy of that currency removes.
TEST_F(qxExchangeRateListTest, RemoveBySourceOfAHeldRate) {
  // The rates' texts are joined in map order, so two lists compare equal only when they hold the
  // same rates in the same order.
  const auto texts = [](const qxExchangeRateList& rates) {
    std::string text;
    for (const auto& [key, rate] : rates.GetExchangeRateMap()) text += rate->GetAsString() + " ";
    return text;
  };
  const qxCurrencyEnum sources[] = {GBP, USD};
  for (const qxCurrencyEnum& source : sources) {
    SCOPED_TRACE(source.GetShortDescription());
    qxExchangeRateList own(list);
    std::vector<const qxExchangeRate*> held;
    own.GetExchangeRates(source, held);
    ASSERT_FALSE(held.empty());
    // The argument refers into a rate that this call deletes. For GBP both GBP rates go, leaving
    // 1; for USD one goes, leaving 2.
    own.RemoveExchangeRates(held.front()->GetSourceCurrency());
    qxExchangeRateList copied(list);
    copied.RemoveExchangeRates(qxCurrencyEnum(source));
    EXPECT_EQ(texts(own), texts(copied));
    EXPECT_EQ(own.GetExchangeRateMap().size(), source == GBP ? 1u : 2u);
  }
}

// Assigning merges: other's GBP:USD replaces the list's, JPY:USD is added, and GBP:EUR and USD:GBP
// stay, making 4. Self-assignment keeps all 4, and 100 JPY at 0.01 gives 1.00 USD.
TEST_F(qxExchangeRateListTest, AssignmentMerges) {
  qxExchangeRateList other;
  other.SetExchangeRate(qxExchangeRate(GBP, USD, D("2")));
  other.SetExchangeRate(qxExchangeRate(JPY, USD, D("0.01")));
  list = other;
  list = list;
  EXPECT_EQ(list.GetExchangeRateMap().size(), 4u);
  EXPECT_EQ(T(list.ConvertToTargetCurrency(M("10", GBP), USD)), "20USD");
  EXPECT_EQ(T(list.ConvertToTargetCurrency(M("10", USD), GBP)), "8.00GBP");
  const qxExchangeRateList copy(list);
  EXPECT_EQ(copy.GetExchangeRateMap().size(), 4u);
  EXPECT_EQ(T(copy.ConvertToTargetCurrency(M("100", JPY), USD)), "1.00USD");
}

// The converter is a process singleton: each test leaves it as it found it
// (no list, the default target it had).
class qxExchangeRateConverterTest : public ::testing::Test {
 protected:
  // The default target is saved so TearDown can put it back for later tests.
  void SetUp() override { savedDefault = converter.GetDefaultTargetCurrency(); }
  void TearDown() override {
    // Passing nullptr drops any list, so the next test starts without one.
    converter.SetAndOwnExchangeRateList(nullptr);
    converter.SetDefaultTargetCurrency(savedDefault);
  }
  static qxExchangeRateList Rates() {
    qxExchangeRateList rates;
    rates.SetExchangeRate(qxExchangeRate(GBP, USD, D("1.25")));
    return rates;
  }
  qxExchangeRateConverter& converter = qxExchangeRateConverter::GetInstance();
  qxCurrencyEnum savedDefault;
};

// Without a list only same-currency conversion works. With a default target of NONE, converting
// with no target returns the money unchanged.
TEST_F(qxExchangeRateConverterTest, WithoutAList) {
  EXPECT_EQ(T(converter.ConvertToTargetCurrency(M("10", GBP), GBP)), "10GBP");
  EXPECT_EQ(T(converter.ConvertToTargetCurrency(M("10", GBP), USD)), "NULL");
  converter.SetDefaultTargetCurrency(NONE);
  EXPECT_EQ(T(converter.ConvertToTargetCurrency(M("10", GBP))), "10GBP");
  EXPECT_EQ(T(converter.ConvertToTargetCurrency(M("3", JPY))), "3JPY");
}

TEST_F(qxExchangeRateConverterTest, WithAListAndDefaultTarget) {
  converter.SetExchangeRateList(Rates());
  converter.SetDefaultTargetCurrency(USD);
  EXPECT_EQ(converter.GetDefaultTargetCurrency(), USD);
  EXPECT_EQ(T(converter.ConvertToTargetCurrency(M("10", GBP))), "12.50USD");
  EXPECT_EQ(T(converter.ConvertToTargetCurrency(M("10", USD))), "10USD");
  EXPECT_EQ(T(converter.ConvertToTargetCurrency(M("10", EUR))), "NULL");
  EXPECT_EQ(T(converter.ConvertToTargetCurrency(M("10", GBP), EUR)), "NULL");

  // The NoLock variants are called only between Lock and Unlock, and they must give the same
  // results as the locking calls.
  converter.Lock();
  EXPECT_EQ(converter.GetDefaultTargetCurrencyNoLock(), USD);
  EXPECT_EQ(T(converter.ConvertToTargetCurrencyNoLock(M("2", GBP))), "2.50USD");
  EXPECT_EQ(T(converter.ConvertToTargetCurrencyNoLock(M("2", GBP), USD)), "2.50USD");
  converter.Unlock();
}

// After nullptr releases the owned list, conversions that need a rate give NULL again.
TEST_F(qxExchangeRateConverterTest, OwningTheSameListTwiceKeepsIt) {
  auto* owned = new qxExchangeRateList(Rates());
  converter.SetAndOwnExchangeRateList(owned);
  converter.SetAndOwnExchangeRateList(owned);  // must not delete what it keeps
  EXPECT_EQ(T(converter.ConvertToTargetCurrency(M("10", GBP), USD)), "12.50USD");
  converter.SetAndOwnExchangeRateList(nullptr);
  EXPECT_EQ(T(converter.ConvertToTargetCurrency(M("10", GBP), USD)), "NULL");
}

// The dumps, read through a device of this test in place of the console.
class qxExchangeRateDumpTest : public qxCapturedLogTest {};

// Each dump writes one entry under "qxExchangeRate" at the given level, using the same text as the
// rate's log text, so the states appear as NULL and NO_CHANGE.
TEST_F(qxExchangeRateDumpTest, RateAsTheLogPrintsADecimal) {
  const uint32_t wrn = qxLogLevelEnum(QX_LOG_LEVEL_WRN).GetValue();
  qxExchangeRate(GBP, USD, D("1.2500")).Dump(qxLogLevelEnum(QX_LOG_LEVEL_WRN));
  qxExchangeRate(EUR, GBP, qxDecimal::GetNullDecimal()).Dump(qxLogLevelEnum(QX_LOG_LEVEL_WRN));
  qxExchangeRate(NONE, JPY, qxDecimal::GetNoChangeDecimal()).Dump(qxLogLevelEnum(QX_LOG_LEVEL_WRN));
  const std::vector<qxCapturedLogEntry> expected = {{"qxExchangeRate", wrn, "GBP:USD=1.2500"},
                                                    {"qxExchangeRate", wrn, "EUR:GBP=NULL"},
                                                    {"qxExchangeRate", wrn, "UNDEFINED:JPY=NO_CHANGE"}};
  EXPECT_EQ(Logged(), expected);
}

// A list dump writes a 40-dash rule line under "qxExchangeRateList", then one entry per rate, then
// another rule.
TEST_F(qxExchangeRateDumpTest, ListBetweenRulesInKeyOrder) {
  qxExchangeRateList list;
  list.SetExchangeRate(qxExchangeRate(USD, GBP, D("0.8")));
  list.SetExchangeRate(qxExchangeRate(GBP, USD, D("1.25")));
  list.SetExchangeRate(qxExchangeRate(EUR, GBP, D("0.86")));
  list.Dump(qxLogLevelEnum(QX_LOG_LEVEL_ERR));
  const uint32_t err = qxLogLevelEnum(QX_LOG_LEVEL_ERR).GetValue();
  const std::string rule(40, '-');
  // Key order: target first (GBP 1401 before USD 1403), then source.
  const std::vector<qxCapturedLogEntry> expected = {{"qxExchangeRateList", err, rule},
                                                    {"qxExchangeRate", err, "EUR:GBP=0.86"},
                                                    {"qxExchangeRate", err, "USD:GBP=0.8"},
                                                    {"qxExchangeRate", err, "GBP:USD=1.25"},
                                                    {"qxExchangeRateList", err, rule}};
  EXPECT_EQ(Logged(), expected);
}

// Dumps below the minimum level write nothing. An empty list at INF still writes its two rule
// lines.
TEST_F(qxExchangeRateDumpTest, NothingBelowTheMinimumLevel) {
  ASSERT_FALSE(qxLogManager::ShouldLog(qxLogLevelEnum(QX_LOG_LEVEL_DBG)));
  qxExchangeRateList list;
  list.SetExchangeRate(qxExchangeRate(GBP, USD, D("1.25")));
  list.Dump(qxLogLevelEnum(QX_LOG_LEVEL_DBG));
  qxExchangeRate(GBP, USD, D("1.25")).Dump(qxLogLevelEnum(QX_LOG_LEVEL_DBG));
  qxExchangeRateList().Dump(qxLogLevelEnum(QX_LOG_LEVEL_INF));
  const uint32_t inf = qxLogLevelEnum(QX_LOG_LEVEL_INF).GetValue();
  const std::vector<qxCapturedLogEntry> expected = {{"qxExchangeRateList", inf, std::string(40, '-')},
                                                    {"qxExchangeRateList", inf, std::string(40, '-')}};
  EXPECT_EQ(Logged(), expected);
}

}  // namespace
