#pragma once

#include <cstdint>
#include <string>

namespace torvane {

// Counts frames up to `max` and fires on the one after. The default makes the second of every countdown: 61 frames.
struct FrameCounter {
  bool Tick() {
    if (count < max) {
      ++count;
      return false;
    }
    count = 0;
    return true;
  }

  int max = 60;
  int count = 0;
};

// The pause between a reward and its notice: fires once, on the 31st frame after Restart.
struct NoticeDelay {
  static constexpr int prize_max = 30;

  void Restart() { prize_cnt = 0; }
  bool Tick() { return prize_cnt <= prize_max && prize_cnt++ == prize_max; }

  int prize_cnt = 0;
};

// "23:59:07" and "29:07". The first field may grow beyond two digits, and a negative time shows as zero.
std::string HoursMinutesSeconds(std::int64_t seconds);
std::string MinutesSeconds(std::int64_t seconds);

}  // namespace torvane
