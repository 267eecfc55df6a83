#pragma once

#include <map>

#include "platform/store.h"

namespace torvane {

// A store held whole in memory, which hands only what changed to the medium behind it.
class BufferedStore : public Store {
 public:
  using Values = std::map<std::string, std::string, std::less<>>;

  std::optional<std::string> Get(std::string_view key) const final;
  void Set(std::string_view key, std::string json) final;
  std::vector<std::string> Keys() const final;
  bool Flush() final;

 protected:
  // Starts over from what the medium holds.
  void Reset(Values persisted);

 private:
  // Writes all of `changes` or none.
  virtual bool Persist(const Values& changes) = 0;

  Values values_;
  Values pending_;
};

}  // namespace torvane
