/*
 * Forks one child for each seed and keeps fewer than options.jobs of them running while it waits
 * to start the next. A child writes its tally as JSON to a temporary file that it shares with the
 * parent, and its exit status tells whether the episode went well. The parent adds up the tallies
 * of the good ones and lists the seeds of the others.
 */
#include "soak/soak_run.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "soak/episode.h"

namespace torvane {
namespace {

constexpr rlim_t kHangSeconds = 300;  // Of processor time, so that a busy machine raises no false alarm.
// Stops new starts only. With 8 jobs, 7 children may still be running at the 20th failure, so up
// to 27 can be listed.
constexpr std::size_t kMaxFailures = 20;

// Must not return, or the child would carry on with the parent's loop and fork episodes of its
// own.
[[noreturn]] void RunAsChild(std::uint64_t seed, std::FILE* report) {
  const rlimit limit{kHangSeconds, kHangSeconds};
  setrlimit(RLIMIT_CPU, &limit);
  try {
    std::fputs(nlohmann::json(RunEpisode(seed, /*trace=*/false)).dump().c_str(), report);
  } catch (const std::exception& error) {
    fmt::print(stderr, "Seed {}: {}\n", seed, error.what());
    std::exit(EXIT_FAILURE);
  }
  // Exiting this way also flushes the report, which the parent is about to read.
  std::exit(EXIT_SUCCESS);
}

// The episodes that are running, and what came of the others.
class Workers {
 public:
  void Start(std::uint64_t seed) {
    // Output still in a buffer would be copied by the fork and printed by the child as well.
    std::fflush(nullptr);
    std::FILE* report = std::tmpfile();
    const pid_t child = report ? fork() : -1;
    if (child < 0) throw std::system_error(errno, std::generic_category(), "cannot start an episode");
    if (child == 0) RunAsChild(seed, report);
    running_[child] = {seed, report};
  }

  void AwaitOne() {
    int status = 0;
    const pid_t child = wait(&status);
    // A copy, so it outlasts the erase below.
    const auto [seed, report] = running_.at(child);
    running_.erase(child);
    if (status == 0) {
      // Parent and child share one file position, which the child left at the end of its text.
      std::rewind(report);
      for (const auto& [name, count] : nlohmann::json::parse(report).get<Tally>()) tally[name] += count;
    } else {
      failed.push_back(seed);
      fmt::print(stderr, "FAILED with seed {0}; to see it again: torvane-soak replay {0}\n", seed);
    }
    std::fclose(report);
  }

  int Count() const { return static_cast<int>(running_.size()); }

  Tally tally;
  std::vector<std::uint64_t> failed;

 private:
  struct Running {
    std::uint64_t seed;
    std::FILE* report;
  };

  std::map<pid_t, Running> running_;
};

}  // namespace

bool RunSoak(const SoakOptions& options) {
  // Rounds up, so that a last, partial episode is run in full.
  const long long episodes = (options.frames + kEpisodeFrames - 1) / kEpisodeFrames;
  Workers workers;
  long long started = 0;
  while (started < episodes && workers.failed.size() < kMaxFailures) {
    workers.Start(options.first_seed + started++);
    if (workers.Count() >= options.jobs) workers.AwaitOne();
    if (started % 100 == 0) fmt::print("{} of {} episodes\n", started, episodes);
  }
  while (workers.Count() > 0) workers.AwaitOne();

  for (const auto& [name, count] : workers.tally) fmt::print("{:>10}  {}\n", count, name);
  const std::vector<std::string> unvisited = options.slice ? std::vector<std::string>() : Unvisited(workers.tally);
  if (!unvisited.empty()) fmt::print("Never visited: {}\n", fmt::join(unvisited, ", "));
  fmt::print("{} episodes, {} failed {}\n", started, workers.failed.size(), workers.failed);
  return workers.failed.empty() && unvisited.empty();
}

}  // namespace torvane
