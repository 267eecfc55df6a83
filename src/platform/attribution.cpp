/*
 * Keeps the developer key, store id and launch count in memory; the log lines carry neither the
 * key nor the id.
 */
#include "platform/attribution.h"

#include <utility>

#include "platform/log.h"

namespace torvane {

void Attribution::SetDeveloperKey(std::string key, std::string store_id) {
  developer_key_ = std::move(key);
  store_id_ = std::move(store_id);
  log_.Write("attribution: developer key set");
}

void Attribution::TrackLaunch() {
  ++launches_;
  log_.Write("attribution: launch tracked");
}

}  // namespace torvane
