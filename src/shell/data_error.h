#pragma once

#include <stdexcept>

namespace torvane {

// Game data or a string table that cannot be used. The message names the place and what is wrong there.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace torvane
