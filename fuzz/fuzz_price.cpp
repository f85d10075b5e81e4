// The price text readers of every notation (formats 4501 to 4528), with a
// minimum tick the input chooses. A refused text leaves the price as the
// notation says (unchanged when empty or unreadable, else NULL);
// an accepted price prints a text that the notation reads back, and that
// text is a fixed point: read and printed again it stays the same (for the
// decimal notations at once, for the fractions after the first rounding).
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "qxDecimal.h"
#include "qxFuzz.h"
#include "qxPriceConverter.h"
#include "qxPriceConverterHelper.h"
#include "qxPriceMarketDataEnums.h"

namespace {

bool IsDecimalFormat(uint32_t format) { return format == 4501 || format == 4518 || format == 4519; }

std::unique_ptr<qxPriceConverter> Make(uint32_t format, const qxDecimal& tick) {
  std::unique_ptr<qxPriceConverter> converter(
      qxPriceConverterHelper::CreatePriceConverter(qxPriceFormatEnum(static_cast<qxEnumValue>(format))));
  QX_FUZZ_CHECK(converter != nullptr);
  (void)converter->SetMinimumTickIncrement(tick);
  return converter;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const uint32_t format = 4501 + input.ConsumeIntegralInRange<uint32_t>(0, 27);
  const qxDecimal tick = qxDecimal::ConstructFromValueAndDecimalPlaces(input.ConsumeIntegralInRange<int64_t>(1, 1000),
                                                                        input.ConsumeIntegralInRange<uint8_t>(0, 8));
  const std::string text = input.ConsumeRemainingBytesAsString();

  std::unique_ptr<qxPriceConverter> converter = Make(format, tick);
  const bool hasStart = converter->SetPrice(qxDoubleValueWrapper(12.5), false);
  const qxDoubleValueWrapper before = converter->GetPrice();
  if (!converter->SetPriceFromString(text)) {
    // An unreadable (or empty) text leaves the price; a readable one that is
    // refused (off the grid, out of range) leaves it NULL.
    const qxDoubleValueWrapper after = converter->GetPrice();
    if (text.empty()) {
      QX_FUZZ_CHECK(after.GetValue() == before.GetValue());
    } else {
      QX_FUZZ_CHECK(after.IsNull() || after.GetValue() == before.GetValue());
    }
    return 0;
  }
  const qxDoubleValueWrapper price = converter->GetPrice();
  const std::string printed = converter->GetPriceText();
  (void)hasStart;
  if (printed.empty()) return 0;  // a price the notation cannot write

  if (std::getenv("KVX_FUZZ_VERBOSE") != nullptr) {
    std::fprintf(stderr, "format %u tick %s text '%s' price %.17g printed '%s'\n", format, tick.GetAsString().c_str(),
                 text.c_str(), price.GetValue(), printed.c_str());
  }
  std::unique_ptr<qxPriceConverter> second = Make(format, tick);
  QX_FUZZ_CHECK(second->SetPriceFromString(printed));
  const std::string again = second->GetPriceText();
  if (std::getenv("KVX_FUZZ_VERBOSE") != nullptr) {
    std::fprintf(stderr, "format %u tick %s text '%s' price %.17g printed '%s' read %.17g again '%s'\n", format,
                 tick.GetAsString().c_str(), text.c_str(), price.GetValue(), printed.c_str(),
                 second->GetPrice().GetValue(), again.c_str());
  }
  // A decimal text reads back to a price that writes the same text (the grid
  // test's tolerance may have taken a price a hair off the text's value).
  if (IsDecimalFormat(format)) QX_FUZZ_CHECK(again == printed);
  std::unique_ptr<qxPriceConverter> third = Make(format, tick);
  QX_FUZZ_CHECK(third->SetPriceFromString(again));
  QX_FUZZ_CHECK(third->GetPriceText() == again);
  return 0;
}
