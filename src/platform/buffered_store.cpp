/*
 * Serves reads from memory and gathers changed entries until Flush hands them to Persist as one
 * batch.
 */
#include "platform/buffered_store.h"

#include <utility>

namespace torvane {

std::optional<std::string> BufferedStore::Get(std::string_view key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

void BufferedStore::Set(std::string_view key, std::string json) {
  const auto [entry, is_new] = values_.try_emplace(std::string(key));
  // An unchanged value is not queued, so setting it again causes no write; a new key is queued
  // even with an empty value.
  if (!is_new && entry->second == json) return;
  entry->second = json;
  pending_[entry->first] = std::move(json);
}

std::vector<std::string> BufferedStore::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(values_.size());
  for (const auto& [key, value] : values_) keys.push_back(key);
  return keys;
}

bool BufferedStore::Flush() {
  // After a failed Persist the changes stay pending for the next Flush; with none pending it
  // succeeds without a write.
  if (!pending_.empty() && !Persist(pending_)) return false;
  pending_.clear();
  return true;
}

void BufferedStore::Reset(Values persisted) {
  values_ = std::move(persisted);
  pending_.clear();
}

}  // namespace torvane
