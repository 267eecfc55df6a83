/*
 * Pauses the game with various heart counts and clock offsets and checks which notifications get
 * scheduled, then resumes it and checks that they and the badge are gone.
 */
#include "online/services_fixture.h"

namespace torvane {
namespace {

using RemindersTest = ServicesTest;

TEST_F(RemindersTest, TheHeartsReminderIsForTheMomentTheFifthIsBack) {
  constexpr int kNever = -1;
  // A heart takes 1800 seconds and five are full. With 1 heart and 1900 seconds gone, one heart
  // has come back and 100 seconds count towards the next, so the fifth is 1700 + 2 * 1800 seconds
  // away. A start time in the future (-7200) counts as a period just begun. Full or unlimited
  // hearts schedule nothing.
  const struct {
    int hearts, seconds_into_period;
    bool unlimited;
    int hearts_after, fires_in;
  } cases[] = {{4, 600, false, 4, 1200},    {0, 100, false, 0, 1700 + 4 * 1800}, {1, 1900, false, 2, 1700 + 2 * 1800},
               {3, 3700, false, 5, kNever}, {3, -7200, false, 3, 2 * 1800},      {2, 0, true, 2, kNever}};
  Start();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds_into_period);
    Config::hearts = c.hearts;
    Config::hearts_time = clock.now_ms - c.seconds_into_period * 1000L;
    Config::heartless = c.unlimited;
    Pause();

    // This has to be a reference, since the check after Resume() expects to see the same container
    // emptied.
    const auto& scheduled = notifications.scheduled();
    const auto hearts = scheduled.find("WAIT_HEART_01");
    EXPECT_EQ(hearts == scheduled.end() ? kNever : (hearts->second.fire_time_ms - clock.now_ms) / 1000, c.fires_in);
    EXPECT_EQ(Config::hearts, c.hearts_after);
    EXPECT_EQ(scheduled.at("TWO_DAYS_01").fire_time_ms, clock.now_ms + 172'800'000);
    EXPECT_EQ(scheduled.at("TWO_DAYS_01").body, Config::Text("two_days_notif"));

    notifications.SetBadge(1);
    Resume();
    EXPECT_TRUE(scheduled.empty() && notifications.badge() == 0);
  }
}

}  // namespace
}  // namespace torvane
