#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/store.h"

namespace torvane {

class Log;

// Each store is the file "<name>.db" in the save folder. A damaged file is set aside as "<name>.db.damaged-<n>" and
// the store starts empty. On a disk too full to open a file for writing, the store starts from what the file holds,
// or empty, and its flushes fail until there is room; that is said once. A sound file that cannot be used now
// (locked, read-only, or on a full disk with commits still in its journal, which only a file opened for writing
// reads) makes Open throw std::runtime_error instead, because starting afresh would hide the player's progress.
class SqliteStores final : public Stores {
 public:
  // Creates the folder; throws std::runtime_error when it cannot be written.
  SqliteStores(std::string folder, Log& log);

  Store& Open(std::string_view name) override;

 private:
  std::string folder_;
  Log& log_;
  std::map<std::string, std::unique_ptr<Store>> stores_;
  bool told_full_ = false;
};

}  // namespace torvane
