// The volume text readers of the three notations (raw, abbreviated,
// abbreviated with one place). A refused text leaves the volume NULL (or
// NO_CHANGE for the raw 4294967294); a volume read prints a text that reads
// back: the same volume for raw digits, and a fixed point of reading and
// printing for the abbreviated forms, which cut places. Any 32- or 64-bit
// volume prints.
#include <cstring>
#include <memory>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "qxFuzz.h"
#include "qxTradingScreenEnums.h"
#include "qxVolumeConverter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const uint32_t kinds[] = {15300, 15301, 15302};
  const uint32_t format = kinds[input.ConsumeIntegralInRange<int>(0, 2)];
  std::unique_ptr<qxVolumeConverter> converter(
      qxVolumeConverterHelper::CreateVolumeConverter(qxVolumeFormatEnum(static_cast<qxEnumValue>(format))));
  QX_FUZZ_CHECK(converter != nullptr);

  std::string text;
  converter->GetAsString(qxVolume64(input.ConsumeIntegral<int64_t>()), text);
  const qxVolume32 any(input.ConsumeIntegral<unsigned int>());
  converter->GetAsString(any, text);
  (void)converter->GetIncrement(any);

  const std::string typed = input.ConsumeRemainingBytesAsString();
  for (char c : typed) (void)converter->IsValidChar(static_cast<unsigned char>(c));
  qxVolume32 volume(5u);
  bool flag = false;
  if (!converter->SetFromString(typed, volume, flag)) {
    QX_FUZZ_CHECK(volume.IsNull() || volume.IsNoChange());
    return 0;
  }
  if (volume.IsNull() || volume.IsNoChange()) return 0;  // an empty text, or the special numbers
  std::string printed;
  converter->GetAsString(volume, printed);
  qxVolume32 back;
  bool backFlag = false;
  QX_FUZZ_CHECK(converter->SetFromString(printed, back, backFlag));
  std::string again;
  converter->GetAsString(back, again);
  QX_FUZZ_CHECK(again == printed);
  if (format == 15301 || format == 15302) {
    QX_FUZZ_CHECK(back.GetValue() <= volume.GetValue());
  } else {
    QX_FUZZ_CHECK(back.GetValue() == volume.GetValue());
  }
  return 0;
}
