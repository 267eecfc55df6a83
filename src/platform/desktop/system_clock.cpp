/*
 * Reads the system's wall clock, and derives local time from the same reading cut to whole
 * seconds.
 */
#include "platform/desktop/system_clock.h"

#include <chrono>
#include <ctime>

namespace torvane {

std::int64_t SystemClock::NowMs() const {
  const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(since_epoch).count();
}

LocalTime SystemClock::LocalNow() const {
  const std::time_t now = NowMs() / 1000;
  // localtime_r fills this buffer instead of a shared static one.
  std::tm local{};
  return ToLocalTime(*localtime_r(&now, &local));
}

}  // namespace torvane
