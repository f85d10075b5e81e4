#include "qxCalendar.h"

#include <locale.h>

#include <atomic>
#include <cstring>

namespace {

const qxCalendar::Calls kRunTimeCalls = {&::localtime_r, &::gmtime_r, &::mktime};

std::atomic<const qxCalendar::Calls*>& ActiveCalls() {
  static std::atomic<const qxCalendar::Calls*> calls{&kRunTimeCalls};
  return calls;
}

// The C locale, made once; never freed, it lives as long as the process.
locale_t CLocale() {
  static const locale_t locale = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return locale;
}

}  // namespace

bool qxCalendar::LocalTime(int64_t epochSeconds, tm& local) {
  const time_t seconds = static_cast<time_t>(epochSeconds);
  if (ActiveCalls().load(std::memory_order_relaxed)->localTime(&seconds, &local) == nullptr) {
    local = tm{};
    return false;
  }
  return true;
}

bool qxCalendar::GmTime(int64_t epochSeconds, tm& gmt) {
  const time_t seconds = static_cast<time_t>(epochSeconds);
  if (ActiveCalls().load(std::memory_order_relaxed)->gmTime(&seconds, &gmt) == nullptr) {
    gmt = tm{};
    return false;
  }
  return true;
}

bool qxCalendar::MakeTime(tm& local, int64_t& epochSeconds) {
  // mktime answers -1 both for failure and for 31 Dec 1969 23:59:59 UTC; on
  // success it always fills in the weekday, so a sentinel tells them apart.
  const int savedWeekday = local.tm_wday;
  local.tm_wday = -1;
  const time_t result = ActiveCalls().load(std::memory_order_relaxed)->makeTime(&local);
  if (result == static_cast<time_t>(-1) && local.tm_wday == -1) {
    local.tm_wday = savedWeekday;
    epochSeconds = -1;
    return false;
  }
  epochSeconds = static_cast<int64_t>(result);
  return true;
}

size_t qxCalendar::Format(char* buffer, size_t size, const char* format, const tm& fields) {
  if (buffer == nullptr || size == 0 || format == nullptr) return 0;
  const locale_t locale = CLocale();
  // The format is the caller's by design.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  const size_t length = locale != static_cast<locale_t>(nullptr) ? ::strftime_l(buffer, size, format, &fields, locale)
                                                                 : ::strftime(buffer, size, format, &fields);
#pragma GCC diagnostic pop
  if (length == 0) buffer[0] = '\0';
  return length;
}

void qxCalendar::SetCalls(const Calls* calls) {
  ActiveCalls().store(calls != nullptr ? calls : &kRunTimeCalls, std::memory_order_relaxed);
}
