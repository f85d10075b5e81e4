// The ratio text reader ("3:2"). A refused text leaves the ratio NULL with
// both numbers 0; an accepted one has two non-zero numbers and prints a text
// that reads back to the same ratio.
#include "qxFuzz.h"
#include "qxRatio.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = qxFuzzText(data, size);
  qxRatio ratio(7, 9);
  if (!ratio.SetFromString(text).IsOK()) {
    QX_FUZZ_CHECK(ratio.IsNull() && ratio.GetLHS() == 0u && ratio.GetRHS() == 0u);
    QX_FUZZ_CHECK(ratio.GetAsString().empty());
    return 0;
  }
  QX_FUZZ_CHECK(ratio.IsValid() && ratio.GetLHS() != 0u && ratio.GetRHS() != 0u);
  qxRatio back;
  QX_FUZZ_CHECK(back.SetFromString(ratio.GetAsString()).IsOK());
  QX_FUZZ_CHECK(back == ratio && !(back < ratio) && !(ratio < back));
  QX_FUZZ_CHECK(ratio.GetAsLogString() == ratio.GetAsString());
  return 0;
}
