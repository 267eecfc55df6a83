#pragma once

#include <string_view>

namespace torvane {

// The debug log: free text, a line at a time.
class Log {
 public:
  virtual ~Log() = default;

  virtual void Write(std::string_view line) = 0;
};

}  // namespace torvane
