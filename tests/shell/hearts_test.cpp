/*
 * Checks how hearts return with the wall clock and how countdowns are written and paced. Catching
 * up adds one heart for each full period since hearts_time, up to five, and moves hearts_time on
 * by those whole periods, so the part of a period already waited is not lost. Config keeps that
 * origin in milliseconds, while the cases count in seconds.
 */
#include "shell/hearts.h"

#include <gtest/gtest.h>

#include "shell/countdown.h"
#include "support/rig.h"

namespace torvane {
namespace {

constexpr std::int64_t kPeriod = 1800;

TEST(Hearts, CatchUpWithTheWallClock) {
  struct Case {
    const char* name;
    int hearts;
    std::int64_t elapsed;
    int hearts_after;
    std::int64_t origin_moved;
    int remaining;
  };
  constexpr std::int64_t kCentury = kPeriod * 48 * 36500;
  Rig rig;
  rig.Start();
  // Two periods and 600 s: 3 + 2 = 5 hearts, the origin moves by 3600 s, and 1800 - 600 = 1200 s
  // remain. With the clock set back the origin stays and a full period remains.
  for (const Case& test :
       {Case{"two periods and a bit", 3, 2 * kPeriod + 600, 5, 2 * kPeriod, 1200},
        Case{"a second short", 4, kPeriod - 1, 4, 0, 1}, Case{"clock set back", 3, -7200, 3, 0, 1800},
        Case{"more seconds than 32 bits hold", 0, kCentury + 1, 5, kCentury, 1799}}) {
    SCOPED_TRACE(test.name);
    const std::int64_t origin = rig.clock.now_ms;
    Config::hearts = test.hearts;
    Config::hearts_time = origin;
    rig.clock.AdvanceSeconds(test.elapsed);

    EXPECT_EQ(CatchUpHearts(), test.remaining);
    EXPECT_EQ(Config::hearts, test.hearts_after);
    EXPECT_EQ(Config::hearts_time, origin + test.origin_moved * 1000);
  }
}

TEST(Hearts, OnlyBreakingAFullStockStartsTheClock) {
  Rig rig;
  rig.Start();
  LoseHeart();
  rig.clock.AdvanceSeconds(kPeriod - 1);
  LoseHeart();
  rig.Restart();
  EXPECT_EQ(Config::hearts, 3);
  EXPECT_EQ(Config::wasted_hearts, 2);
  EXPECT_EQ(Config::loose_cnt, 2);

  rig.Pause();
  // 1799 + 1 = 1800 s since the first loss. Had the second loss restarted the clock, only 1 s
  // would count and no heart would return.
  rig.clock.AdvanceSeconds(1);
  rig.Resume();
  EXPECT_EQ(Config::hearts, 4);

  GrantUnlimitedHearts();
  LoseHeart();
  EXPECT_EQ(Config::hearts, 5);
  EXPECT_EQ(Config::loose_cnt, 2);

  // A full stock still moves its origin on by whole periods.
  const std::int64_t origin = Config::hearts_time;
  rig.clock.AdvanceSeconds(2 * kPeriod + 5);
  rig.Pause();
  rig.Resume();
  EXPECT_EQ(Config::hearts, 5);
  EXPECT_EQ(Config::hearts_time, origin + 2 * kPeriod * 1000);
}

TEST(Countdown, PadsItsFieldsAndTakes61FramesASecond) {
  EXPECT_EQ(HoursMinutesSeconds(86400), "24:00:00");
  EXPECT_EQ(HoursMinutesSeconds(3725), "01:02:05");
  EXPECT_EQ(HoursMinutesSeconds(-3), "00:00:00");
  EXPECT_EQ(MinutesSeconds(6005), "100:05");

  FrameCounter second;
  // Unlike the FrameCounter, which ticks every 61 frames, this fires at frame 31 and then stays
  // silent.
  NoticeDelay delay;
  std::vector<int> ticks, notices;
  for (int frame = 1; frame <= 130; ++frame) {
    if (second.Tick()) ticks.push_back(frame);
    if (delay.Tick()) notices.push_back(frame);
  }
  EXPECT_EQ(ticks, (std::vector{61, 122}));
  EXPECT_EQ(notices, std::vector{31});
}

}  // namespace
}  // namespace torvane
