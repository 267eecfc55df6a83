/*
 * Goes through the .txt files of a folder and replaces the values of the given levels line by
 * line. Rewrite remembers which level the last heading named, and Retuned swaps only the lines
 * with a known prefix.
 */
#include "levels/level_files.h"

#include <filesystem>
#include <fstream>
#include <string_view>

#include <fmt/format.h>
#include <fmt/os.h>

namespace torvane {
namespace {

std::string Retuned(const std::string& line, const LevelData& level) {
  if (line.starts_with("moves: ")) return fmt::format("moves: {}", level.moves_cnt);
  if (line.starts_with("time: ")) return fmt::format("time: {}", level.time_cnt);
  if (line.starts_with("stars: ")) return fmt::format("stars: {} {} {}", level.star_1, level.star_2, level.star_3);
  return line;
}

void Rewrite(const std::filesystem::path& path, const std::map<int, LevelData>& levels) {
  constexpr std::string_view kHeading = "level ";
  std::string text;
  // The end iterator means "copy unchanged". It holds before the first heading and after the
  // heading of a level that is not in the map.
  auto level = levels.end();
  std::ifstream file;
  // Makes a read error throw, so that a partly read text never replaces the file. Reaching the end
  // sets other bits and just ends the loop.
  file.exceptions(std::ios::badbit);
  file.open(path);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  for (std::string line; std::getline(file, line); text += '\n') {
    if (line.starts_with(kHeading)) level = levels.find(std::stoi(line.substr(kHeading.size())));
    text += level == levels.end() ? line : Retuned(line, level->second);
  }
  fmt::output_file(path.string()).print("{}", text);
}

}  // namespace

void WriteTunedValues(const std::string& folder, const std::map<int, LevelData>& levels) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".txt") Rewrite(entry.path(), levels);
  }
}

}  // namespace torvane
