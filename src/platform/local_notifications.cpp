/*
 * Keeps notifications in a map by id and logs each one scheduled or cancelled.
 */
#include "platform/local_notifications.h"

#include <utility>

#include <fmt/format.h>

#include "platform/log.h"

namespace torvane {

void LocalNotifications::Schedule(const std::string& id, Notification notification) {
  // Logged before the move, which may leave the body empty.
  log_.Write(fmt::format("notification {} scheduled for {}: {}", id, notification.fire_time_ms, notification.body));
  scheduled_[id] = std::move(notification);
}

void LocalNotifications::Cancel(const std::string& id) {
  if (scheduled_.erase(id) > 0) log_.Write(fmt::format("notification {} cancelled", id));
}

// Cancel gets a copy of the key, since it still logs the id after erasing the entry that holds the
// key.
void LocalNotifications::CancelAll() {
  while (!scheduled_.empty()) Cancel(std::string(scheduled_.begin()->first));
}

}  // namespace torvane
