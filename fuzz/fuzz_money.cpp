// The money text reader: an amount followed by a currency token. A refused
// text leaves the money NULL with currency 0; an accepted one prints a text
// that reads back to the same amount and currency (at most 12 places shown).
#include "qxFuzz.h"
#include "qxMoney.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const char separator = data[0] < 128 ? '.' : ',';
  const std::string text = qxFuzzText(data + 1, size - 1);

  qxMoney money(qxDecimal(int64_t{42}, 2), qxCurrencyEnum(QX_CURRENCY_GBP));
  if (!money.SetFromString(text, separator).IsOK()) {
    QX_FUZZ_CHECK(money.IsNull());
    QX_FUZZ_CHECK(money.GetCurrency().GetValue() == 0u);
    return 0;
  }
  QX_FUZZ_CHECK(money.IsValid() || money.IsNull());
  QX_FUZZ_CHECK(!money.GetCurrency().IsUndefined() && !money.GetCurrency().IsNoChange());
  const std::string printed = money.GetAsString(separator);
  qxMoney back;
  QX_FUZZ_CHECK(back.SetFromString(printed, separator).IsOK());
  QX_FUZZ_CHECK(back.GetCurrency().GetValue() == money.GetCurrency().GetValue());
  QX_FUZZ_CHECK(back.IsNull() == money.IsNull());
  const qxDecimal& amount = money.GetDecimalValue();
  if (amount.IsValid() && amount.GetDecimalPlaces() <= 12) {
    QX_FUZZ_CHECK(back.GetDecimalValue().GetValue() == amount.GetValue());
    QX_FUZZ_CHECK(back.GetDecimalValue().GetDecimalPlaces() == amount.GetDecimalPlaces());
  }
  (void)money.GetAsLogString(separator);
  return 0;
}
