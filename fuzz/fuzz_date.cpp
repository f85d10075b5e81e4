// The date text readers: qxDate's own (digits only, the number stored
// unchecked) and the string helper's. A refused text leaves the date
// unchanged; a valid date prints its number, which reads back to the same
// date. The strftime forms take any format text without harm.
#include "qxDate.h"
#include "qxFuzz.h"
#include "qxStringHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = qxFuzzText(data, size);
  const qxDate before(20240229u);
  qxDate date(before);
  const bool accepted = date.SetFromString(text).IsOK();
  if (!accepted) {
    QX_FUZZ_CHECK(date == before);
  } else {
    // The text is read as a C text, up to a NUL (a NUL first gives 0).
    const std::string digits(text.c_str());
    QX_FUZZ_CHECK(!text.empty() && digits.find_first_not_of("0123456789") == std::string::npos);
    if (date.IsValid()) {
      // Any number, month 0 or 99 included, goes through every conversion.
      (void)date.GetAsString("%a %A %b %B %c %C %d %D %e %F %g %G %h %j %m %u %U %V %w %W %x %y %Y %%");
      qxDate back(qxNullInit);
      QX_FUZZ_CHECK(back.SetFromString(date.GetAsString()).IsOK());
      QX_FUZZ_CHECK(back == date);
    } else {
      QX_FUZZ_CHECK(date.GetAsString().empty());
    }
  }
  qxDate viaHelper(before);
  QX_FUZZ_CHECK(qxStringHelper::SetFromString(text, viaHelper).IsOK() == accepted);
  QX_FUZZ_CHECK(viaHelper == (accepted ? date : before));

  // The input as a strftime format over a valid date (formats are the
  // caller's text; a long one must not overrun anything).
  if (size <= 256) {
    (void)before.GetAsString(text);
    (void)before.GetAsLogString(text);
    (void)qxDate(qxNullInit).GetAsLogString(text);
  }
  return 0;
}
