#pragma once

#include <cstdint>
#include <ctime>

namespace torvane {

struct LocalTime {
  int year = 1970;
  int month = 1;  // 1 to 12.
  int day = 1;    // 1 to 31.
  int hour = 0;
  int minute = 0;
  int second = 0;
  int weekday = 4;  // 0 is Sunday.
};

inline LocalTime ToLocalTime(const std::tm& calendar) {
  return {.year = calendar.tm_year + 1900,
          .month = calendar.tm_mon + 1,
          .day = calendar.tm_mday,
          .hour = calendar.tm_hour,
          .minute = calendar.tm_min,
          .second = calendar.tm_sec,
          .weekday = calendar.tm_wday};
}

// The device's wall clock. The player can set it, so it may jump either way.
class Clock {
 public:
  virtual ~Clock() = default;

  // Milliseconds since the epoch.
  virtual std::int64_t NowMs() const = 0;
  // The same moment on the calendar of the device's time zone.
  virtual LocalTime LocalNow() const = 0;
};

}  // namespace torvane
