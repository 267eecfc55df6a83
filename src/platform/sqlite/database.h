#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace torvane {

class DatabaseError : public std::runtime_error {
 public:
  DatabaseError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}

  // SQLite's primary result code.
  int code() const { return code_; }

 private:
  int code_;
};

// One SQLite file in WAL mode, created when missing. Every failure throws DatabaseError.
class Database {
 public:
  using Parameter = std::variant<std::string_view, std::int64_t>;
  using Row = std::vector<std::string>;

  explicit Database(const std::string& path);

  // Runs one statement with its parameters bound, and returns its rows as text.
  std::vector<Row> Run(const char* sql, std::initializer_list<Parameter> parameters = {});

  // Keeps all that `body` writes, or nothing.
  template <typename Body>
  void Transact(Body body) {
    Run("BEGIN IMMEDIATE");
    try {
      body();
      Run("COMMIT");
    } catch (...) {
      RollBack();
      throw;
    }
  }

 private:
  void Check(int result) const;
  void RollBack();

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace torvane
