#pragma once

#include <string>
#include <string_view>

namespace torvane {

// The files baked into the application, by plain file name such as "locs.xml".
class Assets {
 public:
  virtual ~Assets() = default;

  // The file's bytes. Throws std::runtime_error, naming the file, when it cannot be read.
  virtual std::string Read(std::string_view name) const = 0;
};

}  // namespace torvane
