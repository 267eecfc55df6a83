/*
 * Turns seconds into clock text: 3661 gives one hour and 61 seconds over, which MinutesSeconds
 * makes 01:01, so "01:01:01" in all.
 */
#include "shell/countdown.h"

#include <algorithm>

#include <fmt/core.h>

namespace torvane {

std::string HoursMinutesSeconds(std::int64_t seconds) {
  seconds = std::max<std::int64_t>(seconds, 0);
  return fmt::format("{:02}:{}", seconds / 3600, MinutesSeconds(seconds % 3600));
}

std::string MinutesSeconds(std::int64_t seconds) {
  seconds = std::max<std::int64_t>(seconds, 0);
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace torvane
