#include "platform/sqlite/sqlite_stores.h"

#include <cerrno>
#include <filesystem>
#include <optional>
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

constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value TEXT)";

// SQLite names a full disk as such where its own pages find no room, but a journal's index that cannot grow shows
// only as an I/O error, with the system's reason beside it.
bool IsFull(const DatabaseError& error) {
  return error.code() == SQLITE_FULL || error.system_error() == ENOSPC || error.system_error() == EDQUOT;
}

Database OpenForWriting(const std::string& path) {
  Database database(path);
  database.Run(kCreateTable);
  return database;
}

BufferedStore::Values ReadAll(Database& database) {
  if (database.Run("PRAGMA quick_check").at(0).at(0) != "ok") throw DatabaseError(SQLITE_CORRUPT, "damaged pages");
  BufferedStore::Values values;
  for (Database::Row& row : database.Run("SELECT key, value FROM kv")) values[row[0]] = std::move(row[1]);
  return values;
}

// What the file holds, without writing a byte; a new or empty file holds nothing.
BufferedStore::Values ReadAsItIs(const std::string& path) {
  if (!fs::exists(path) || fs::file_size(path) == 0) return {};
  Database database(path, Database::Access::kReadAsItIs);
  if (database.Run("SELECT count(*) FROM sqlite_master WHERE name = 'kv'").at(0).at(0) == "0") return {};
  return ReadAll(database);
}

class SqliteStore final : public BufferedStore {
 public:
  SqliteStore(const std::string& path, Log& log) : path_(path), log_(log), database_(OpenForWriting(path)) {
    Reset(ReadAll(*database_));
  }

  // For a disk too full to open the file for writing, which needs room for the journal and its index: the store
  // starts from what the file holds, and the first flush that finds room opens it.
  SqliteStore(const std::string& path, Log& log, BufferedStore::Values values) : path_(path), log_(log) {
    Reset(std::move(values));
  }

  bool is_writable() const { return database_.has_value(); }

 private:
  bool Persist(const Values& changes) override {
    const bool was_writable = is_writable();
    try {
      if (!database_) database_.emplace(OpenForWriting(path_));
      database_->Transact([&] {
        for (const auto& [key, value] : changes) {
          database_->Run("INSERT OR REPLACE INTO kv(key, value) VALUES(?, ?)", {key, value});
        }
      });
      return true;
    } catch (const DatabaseError& error) {
      // The line said at the opening stands for as long as the disk stays full.
      if (was_writable || !IsFull(error)) log_.Write(fmt::format("cannot save {}: {}", path_, error.what()));
      return false;
    }
  }

  std::string path_;
  Log& log_;
  std::optional<Database> database_;  // Empty until there is room to open the file for writing.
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

// Commits still in the journal are seen only through a database opened for writing; reading the file as it is would
// lose them.
bool HasJournal(const std::string& path) {
  std::error_code error;
  return fs::file_size(path + "-wal", error) > 0 && !error;
}

std::unique_ptr<SqliteStore> OpenOnAnyDisk(const std::string& path, Log& log) {
  try {
    return std::make_unique<SqliteStore>(path, log);
  } catch (const DatabaseError& error) {
    if (!IsFull(error) || HasJournal(path)) throw;
    return std::make_unique<SqliteStore>(path, log, ReadAsItIs(path));
  }
}

std::unique_ptr<SqliteStore> OpenOrStartAfresh(const std::string& path, Log& log) {
  try {
    return OpenOnAnyDisk(path, log);
  } catch (const DatabaseError& error) {
    if (!IsUnreadable(error, path)) throw;
    log.Write(fmt::format("cannot read {} ({}); kept as {}", path, error.what(), SetAside(path)));
    return OpenOnAnyDisk(path, log);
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
  std::unique_ptr<SqliteStore> opened;
  try {
    opened = OpenOrStartAfresh(path, log_);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("cannot open the save file {}: {}", path, error.what()));
  }
  if (!opened->is_writable() && !told_full_) {
    log_.Write(fmt::format("the disk is full: progress cannot be saved in {} until space is freed", folder_));
    told_full_ = true;
  }
  store = std::move(opened);
  return *store;
}

}  // namespace torvane
