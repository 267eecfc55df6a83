#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace torvane {

namespace fs = std::filesystem;

// Stops the bake. The message starts with the file to blame.
class BakeError : public std::runtime_error {
 public:
  BakeError(const fs::path& file, const std::string& problem) : runtime_error(file.string() + ": " + problem) {}
};

std::string ReadFile(const fs::path& file);
void WriteFile(const fs::path& file, std::string_view contents);

// The files of one folder that have this extension, sorted by name; none when the folder does not exist.
std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view extension);

// Makes `target` a copy of `source` in one step, so that a running game never reads half a file.
// A target that is already the same keeps its time stamp.
void Publish(const fs::path& source, const fs::path& target);

}  // namespace torvane
