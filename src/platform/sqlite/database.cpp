#include "platform/sqlite/database.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace torvane {
namespace {

constexpr int kLockWaitMs = 200;

int Bind(sqlite3_stmt* statement, int index, const Database::Parameter& parameter) {
  if (const auto* number = std::get_if<std::int64_t>(&parameter)) return sqlite3_bind_int64(statement, index, *number);
  const auto text = std::get<std::string_view>(parameter);
  return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                             SQLITE_UTF8);
}

Database::Row ReadRow(sqlite3_stmt* statement) {
  Database::Row row;
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    row.emplace_back(text, text + sqlite3_column_bytes(statement, column));
  }
  return row;
}

// SQLite's way to name a file with options: the characters that would begin a query or a fragment are escaped.
std::string ImmutableUri(const std::string& path) {
  std::string uri = "file:";
  for (const char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      uri += fmt::format("%{:02x}", c);
    } else {
      uri += c;
    }
  }
  return uri + "?immutable=1";
}

}  // namespace

Database::Database(const std::string& path, Access access) : connection_(nullptr, sqlite3_close) {
  sqlite3* connection = nullptr;
  const int result = access == Access::kWrite ? sqlite3_open(path.c_str(), &connection)
                                              : sqlite3_open_v2(ImmutableUri(path).c_str(), &connection,
                                                                SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  connection_.reset(connection);
  Check(result);
  if (access != Access::kWrite) return;
  sqlite3_busy_timeout(connection, kLockWaitMs);
  // With these two a commit survives a kill, a power cut leaves an earlier commit whole, and neither waits for the
  // disk.
  Run("PRAGMA journal_mode = WAL");
  Run("PRAGMA synchronous = NORMAL");
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Parameter> parameters) {
  sqlite3_stmt* prepared = nullptr;
  Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &prepared, nullptr));
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(prepared, sqlite3_finalize);

  int index = 0;
  for (const Parameter& parameter : parameters) Check(Bind(prepared, ++index, parameter));

  std::vector<Row> rows;
  int result = SQLITE_OK;
  while ((result = sqlite3_step(prepared)) == SQLITE_ROW) rows.push_back(ReadRow(prepared));
  Check(result);
  return rows;
}

void Database::Check(int result) const {
  if (result != SQLITE_OK && result != SQLITE_DONE) {
    throw DatabaseError(result, sqlite3_errmsg(connection_.get()), sqlite3_system_errno(connection_.get()));
  }
}

// The result is of no interest: after some errors SQLite has rolled back by itself.
void Database::RollBack() { sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

}  // namespace torvane
