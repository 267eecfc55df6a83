#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace torvane {

class Log;

enum class NotificationIcon { kApplication, kInformation };

struct Notification {
  std::int64_t fire_time_ms = 0;  // Since the epoch.
  std::string title;
  std::string body;
  std::string action_label;
  std::string sound;
  NotificationIcon icon = NotificationIcon::kApplication;
  int badge = 0;
};

// Reminders for the device to show while the game is away. A desktop cannot wake a closed game, so this keeps what is
// scheduled and writes it to the debug log.
class LocalNotifications {
 public:
  explicit LocalNotifications(Log& log) : log_(log) {}

  // Replaces an earlier notification of the same id.
  void Schedule(const std::string& id, Notification notification);
  void Cancel(const std::string& id);
  void CancelAll();
  void SetBadge(int number) { badge_ = number; }

  const std::map<std::string, Notification>& scheduled() const { return scheduled_; }
  int badge() const { return badge_; }

 private:
  Log& log_;
  std::map<std::string, Notification> scheduled_;
  int badge_ = 0;
};

}  // namespace torvane
