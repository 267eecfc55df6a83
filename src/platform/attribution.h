#pragma once

#include <string>

namespace torvane {

class Log;

// Install attribution. A desktop has no store to attribute an install to, so this keeps what it is told and writes it
// to the debug log, the key excepted.
class Attribution {
 public:
  explicit Attribution(Log& log) : log_(log) {}

  // `store_id` is the application's identifier in its store, for the platforms that want one.
  void SetDeveloperKey(std::string key, std::string store_id = {});
  void TrackLaunch();

  const std::string& developer_key() const { return developer_key_; }
  const std::string& store_id() const { return store_id_; }
  int launches() const { return launches_; }

 private:
  Log& log_;
  std::string developer_key_;
  std::string store_id_;
  int launches_ = 0;
};

}  // namespace torvane
