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
  DatabaseError(int code, const std::string& message, int system_error = 0)
      : std::runtime_error(message), code_(code), system_error_(system_error) {}

  // SQLite's primary result code.
  int code() const { return code_; }
  // The system's errno behind a failure to open or to reach the disk, else 0.
  int system_error() const { return system_error_; }

 private:
  int code_;
  int system_error_;
};

// One SQLite file. Every failure throws DatabaseError.
class Database {
 public:
  using Parameter = std::variant<std::string_view, std::int64_t>;
  using Row = std::vector<std::string>;

  enum class Access {
    kWrite,  // In WAL mode, created when missing.
    // As the file stands, writing nothing, not even a journal or its index, and taking no lock. Commits still in a
    // journal beside it are not seen.
    kReadAsItIs,
  };

  explicit Database(const std::string& path, Access access = Access::kWrite);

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
