#include "platform/sqlite/sqlite_stores.h"

#include <filesystem>
#include <utility>

#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include "platform/buffered_store.h"
#include "platform/log.h"
#include "platform/sqlite/database.h"

namespace torvane {
namespace {

namespace fs = std::filesystem;

class SqliteStore final : public BufferedStore {
 public:
  SqliteStore(const std::string& path, Log& log) : path_(path), log_(log), database_(path) {
    database_.Run("CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value TEXT)");
    if (database_.Run("PRAGMA quick_check").at(0).at(0) != "ok") throw DatabaseError(SQLITE_CORRUPT, "damaged pages");
    Values values;
    for (Database::Row& row : database_.Run("SELECT key, value FROM kv")) values[row[0]] = std::move(row[1]);
    Reset(std::move(values));
  }

 private:
  bool Persist(const Values& changes) override {
    try {
      database_.Transact([&] {
        for (const auto& [key, value] : changes) {
          database_.Run("INSERT OR REPLACE INTO kv(key, value) VALUES(?, ?)", {key, value});
        }
      });
      return true;
    } catch (const DatabaseError& error) {
      log_.Write(fmt::format("cannot save {}: {}", path_, error.what()));
      return false;
    }
  }

  std::string path_;
  Log& log_;
  Database database_;
};

// SQLITE_ERROR is what a database with some other table "kv" gives.
bool IsUnreadable(const DatabaseError& error, const std::string& path) {
  if (error.code() == SQLITE_CANTOPEN) return fs::exists(path);
  return error.code() == SQLITE_CORRUPT || error.code() == SQLITE_NOTADB || error.code() == SQLITE_ERROR;
}

// Moves the file and its journal to the first free name, which it returns.
std::string SetAside(const std::string& path) {
  std::string aside;
  for (int n = 1; aside.empty() || fs::exists(aside); ++n) aside = fmt::format("{}.damaged-{}", path, n);
  for (const char* suffix : {"", "-wal", "-shm"}) {
    if (fs::exists(path + suffix)) fs::rename(path + suffix, aside + suffix);
  }
  return aside;
}

std::unique_ptr<Store> OpenOrStartAfresh(const std::string& path, Log& log) {
  try {
    return std::make_unique<SqliteStore>(path, log);
  } catch (const DatabaseError& error) {
    if (!IsUnreadable(error, path)) throw;
    log.Write(fmt::format("cannot read {} ({}); kept as {}", path, error.what(), SetAside(path)));
    return std::make_unique<SqliteStore>(path, log);
  }
}

}  // namespace

SqliteStores::SqliteStores(std::string folder, Log& log) : folder_(std::move(folder)), log_(log) {
  std::error_code error;
  fs::create_directories(folder_, error);
  if (error || access(folder_.c_str(), W_OK | X_OK) != 0) {
    throw std::runtime_error(fmt::format("cannot write to the save folder {}", folder_));
  }
}

Store& SqliteStores::Open(std::string_view name) {
  std::unique_ptr<Store>& store = stores_[std::string(name)];
  if (store) return *store;
  const std::string path = fs::absolute(folder_) / fmt::format("{}.db", name);
  try {
    store = OpenOrStartAfresh(path, log_);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("cannot open the save file {}: {}", path, error.what()));
  }
  return *store;
}

}  // namespace torvane
