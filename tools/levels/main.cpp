/*
 * Has the bot play the levels on several threads, and then either reports on them or, with the
 * tune subcommand, rewrites their limits. Both paths number the levels through AllLevels and share
 * them out through ForEachLevel. Report writes a table and a chart and lists the breaches, while
 * TuneLevels stores new values in the level files. The exit code is 0 only if no level failed and,
 * for a report, nothing was out of bounds.
 */
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <functional>
#include <map>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <fmt/os.h>

#include "levels/bounds.h"
#include "levels/curve.h"
#include "levels/level_files.h"
#include "levels/tuner.h"
#include "support/shipped_data.h"

namespace torvane {
namespace {

constexpr int kReportGames = 100;
constexpr int kTuningGames = 500;
// Spaces out the seeds that Report passes: level 3 gets 300'000 and level 4 gets 400'000. The
// --games option may not exceed this distance.
constexpr std::uint64_t kSeedsPerLevel = 100'000;

struct Options {
  // The standard lets hardware_concurrency return 0 when the count is unknown, hence the minimum
  // of one.
  int jobs = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  // Zero stands for "not given"; Run replaces it with the default of the chosen command.
  int games = 0;
  std::string out = "build";
  std::string levels = "data/levels";
  std::vector<int> chosen;
};

// By global number.
std::map<int, LevelData> AllLevels(const GameData& data) {
  std::map<int, LevelData> levels;
  for (const MapData& map : data.maps) {
    // The size is read before the insertion, so numbers start at 1 and run on across the maps.
    for (const LevelData& level : map.levels) levels.emplace(levels.size() + 1, level);
  }
  return levels;
}

// Shares the levels out among `jobs` threads. Names each level for which `work` throws, and says whether none did.
bool ForEachLevel(std::map<int, LevelData>& levels, int jobs, const std::function<void(int, LevelData&)>& work) {
  std::atomic<std::ptrdiff_t> next = 0;
  std::atomic<bool> all_done = true;
  const auto worker = [&] {
    // The atomic increment hands each index to one thread only. No lock is needed for the map,
    // because its structure stays fixed meanwhile and each thread changes only the level it drew.
    for (auto index = next++; index < std::ssize(levels); index = next++) {
      auto& [number, level] = *std::next(levels.begin(), index);
      try {
        work(number, level);
      } catch (const std::exception& error) {
        fmt::print(stderr, "level {}: {}\n", number, error.what());
        all_done = false;
      }
    }
  };
  std::vector<std::thread> workers;
  while (std::ssize(workers) < jobs) workers.emplace_back(worker);
  // The workers use this function's locals by reference, so all must finish before it returns.
  for (std::thread& thread : workers) thread.join();
  return all_done;
}

int Report(const GameData& data, const Options& options) {
  std::map<int, LevelData> levels = AllLevels(data);
  // Sized in advance, so each thread writes to its own element and the vector never moves: level 1
  // goes to index 0.
  std::vector<LevelReport> reports(levels.size());
  const bool played = ForEachLevel(levels, options.jobs, [&](int number, const LevelData& level) {
    reports[number - 1] =
        LevelReport::Of(number, PlayLevel(level, PlaySetup::Of(data, number), number * kSeedsPerLevel, options.games));
  });
  // A failed level would leave an empty report, so nothing is written or judged in that case.
  if (!played) return 1;

  std::vector<MapReport> maps;
  for (int map = 0; map < data.MapCount(); ++map) {
    const auto first = reports.begin() + data.LevelsBefore(map);
    maps.emplace_back(first, first + data.LevelCount(map));
    fmt::print("map {}: {:.1f}% of games won\n", map + 1, 100 * MeanWinRate(maps.back()));
  }
  fmt::output_file(options.out + "/levels.csv").print("{}", ToCsv(maps));
  fmt::output_file(options.out + "/difficulty.svg").print("{}", DrawCurve(maps));

  const std::vector<std::string> breaches = FindBreaches(maps);
  for (const std::string& breach : breaches) fmt::print(stderr, "{}\n", breach);
  if (breaches.empty()) fmt::print("all {} levels are within bounds\n", levels.size());
  return breaches.empty() ? 0 : 1;
}

int TuneLevels(const GameData& data, const Options& options) {
  std::map<int, LevelData> levels = AllLevels(data);
  if (!options.chosen.empty()) {
    for (const int number : options.chosen) {
      // Unknown numbers are refused before any tuning starts, so a typing error costs no time and
      // changes no file.
      if (!levels.contains(number)) throw std::runtime_error(fmt::format("there is no level {}", number));
    }
    std::erase_if(levels, [&](const auto& level) { return std::ranges::count(options.chosen, level.first) == 0; });
  }
  const bool tuned = ForEachLevel(levels, options.jobs, [&](int number, LevelData& level) {
    // If Tune throws, the assignment does not happen and the level keeps its old values.
    // WriteTunedValues still stores the levels that succeeded, and the exit code is 1.
    level = Tune(level, PlaySetup::Of(data, number), PlanFor(number), options.games);
  });
  WriteTunedValues(options.levels, levels);
  return tuned ? 0 : 1;
}

int Run(int argc, char** argv) {
  Options options;
  CLI::App cli("Has the bot play every level, and fails if one is out of bounds");
  // Lets --jobs and --games also be given after the word tune, although they belong to the main
  // command.
  cli.fallthrough();
  cli.add_option("--jobs", options.jobs, "Threads to play on")->check(CLI::PositiveNumber);
  cli.add_option("--games", options.games, "Games of each level")
      ->check(CLI::Range(1, static_cast<int>(kSeedsPerLevel)));
  cli.add_option("--out", options.out, "The folder for levels.csv and difficulty.svg")->capture_default_str();
  CLI::App* tune = cli.add_subcommand("tune", "Sets limits and star marks in the level files instead");
  tune->add_option("--levels", options.levels, "The folder of the level files")->capture_default_str();
  tune->add_option("numbers", options.chosen, "The levels to tune; all of them if none is named");
  CLI11_PARSE(cli, argc, argv);

  if (options.games == 0) options.games = *tune ? kTuningGames : kReportGames;
  // The subcommand tests true if it was named on the command line. Both functions share one
  // signature, which lets the condition pick between them.
  return (*tune ? TuneLevels : Report)(ShippedGameData(), options);
}

}  // namespace
}  // namespace torvane

int main(int argc, char** argv) try { return torvane::Run(argc, argv); } catch (const std::exception& error) {
  std::fprintf(stderr, "torvane-levels: %s\n", error.what());
  return 1;
}
