#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvane {

// A persistent map from key to JSON text. A write is visible at once and reaches the disk with the next flush.
class Store {
 public:
  virtual ~Store() = default;

  virtual std::optional<std::string> Get(std::string_view key) const = 0;
  virtual void Set(std::string_view key, std::string json) = 0;
  virtual std::vector<std::string> Keys() const = 0;
  // Persists all pending writes or none. After a failure they stay pending, for the next flush to make good.
  virtual bool Flush() = 0;
};

class Stores {
 public:
  virtual ~Stores() = default;

  // The same name gives the same store for the whole run. A store that is new, or was unreadable, is empty.
  virtual Store& Open(std::string_view name) = 0;
};

}  // namespace torvane
