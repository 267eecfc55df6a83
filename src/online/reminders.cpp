/*
 * Schedules the reminders for full hearts and for two days away, and withdraws them again. Both
 * directions use the same two ids, so an id changed in one place must change in the other.
 */
#include "platform/local_notifications.h"
#include "shell/config.h"
#include "shell/hearts.h"

namespace torvane {
namespace {

constexpr const char* kHeartsFull = "WAIT_HEART_01";
constexpr const char* kTwoDaysAway = "TWO_DAYS_01";
constexpr std::int64_t kTwoDaysSeconds = 172'800;

void Schedule(const char* id, std::string_view body_id, std::int64_t in_seconds) {
  Config::services->notifications.Schedule(id, {.fire_time_ms = Config::Now() + in_seconds * 1000,
                                                .title = Config::Text("gift_post_title"),
                                                .body = Config::Text(body_id),
                                                .action_label = "OK",
                                                .sound = "notif.mp3",
                                                .icon = NotificationIcon::kInformation,
                                                .badge = 1});
}

void RemindOfHearts() {
  // This must come before the test below, which relies on an up-to-date heart count.
  const int until_next_heart = CatchUpHearts();
  Config::my_so->Flush();
  if (Config::hearts == kMaxHearts) return;
  // The next heart has its own remaining time, so it is left out here. With a maximum of 5 and 2
  // hearts held, 2 full periods follow it.
  const std::int64_t further_hearts = kMaxHearts - 1 - Config::hearts;
  Schedule(kHeartsFull, "notif_hearts", until_next_heart + further_hearts * Config::locs->cd_time);
}

}  // namespace

void Config::CreateLocalNotif() {
  if (AreHeartsRecovering()) RemindOfHearts();
  Schedule(kTwoDaysAway, "two_days_notif", kTwoDaysSeconds);
}

void Config::CheckLocalNotif() {
  LocalNotifications& notifications = services->notifications;
  notifications.Cancel(kHeartsFull);
  notifications.Cancel(kTwoDaysAway);
  notifications.CancelAll();
  notifications.SetBadge(0);
}

}  // namespace torvane
