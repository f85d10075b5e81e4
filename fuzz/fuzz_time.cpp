// The time-of-day text reader ("HH:MM:SS" or "HH:MM"). A refused text leaves
// the time unchanged; an accepted one is in range and prints "HH:MM:SS",
// which reads back to the same time.
#include "qxFuzz.h"
#include "qxStringHelper.h"
#include "qxTime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = qxFuzzText(data, size);
  qxTime time;
  time.SetFromHHMMSS(123456);
  const bool accepted = time.SetFromString(text).IsOK();
  if (!accepted) {
    QX_FUZZ_CHECK(time.GetAsHHMMSS() == 123456u && time.GetAsString() == "12:34:56");
  } else {
    QX_FUZZ_CHECK(time.GetHour() < 24 && time.GetMinute() < 60 && time.GetSecond() < 60);
    const std::string printed = time.GetAsString();
    QX_FUZZ_CHECK(printed.size() == 8);
    qxTime back;
    QX_FUZZ_CHECK(back.SetFromString(printed).IsOK());
    QX_FUZZ_CHECK(back == time && back.GetAsHHMMSS() == time.GetAsHHMMSS());
  }
  // The string helper's reader is the same rule.
  qxTime viaHelper;
  viaHelper.SetFromHHMMSS(10203);
  QX_FUZZ_CHECK(qxStringHelper::SetFromString(text, viaHelper).IsOK() == accepted);
  QX_FUZZ_CHECK(viaHelper.GetAsHHMMSS() == (accepted ? time.GetAsHHMMSS() : 10203u));
  return 0;
}
