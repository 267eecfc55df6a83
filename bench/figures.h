/*
 * Holds the timing tools that benchmarks share: reading a clock, timing a piece of work, and
 * setting the game's times against a baseline's. A Comparison takes one pair per iteration through
 * Add, and Report turns the pairs into medians after the loop. Report needs at least one pair,
 * because Median indexes into the values.
 */
#pragma once

#include <algorithm>
#include <ctime>
#include <vector>

#include <benchmark/benchmark.h>

namespace torvane {

inline double SecondsOn(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The clock decides what is measured: the default gives elapsed time, a CPU clock only the time
// spent computing.
inline double SecondsFor(const auto& work, clockid_t clock = CLOCK_MONOTONIC) {
  const double start = SecondsOn(clock);
  work();
  return SecondsOn(clock) - start;
}

// The game's times beside those of a bare baseline, taken in turns so that both meet the same load.
class Comparison {
 public:
  explicit Comparison(benchmark::State& state) : state_(state) {}

  void Add(double game_seconds, double bare_seconds) {
    // Only the game's time reaches the library, so the benchmark has to be registered with
    // UseManualTime.
    state_.SetIterationTime(game_seconds);
    game_.push_back(game_seconds);
    bare_.push_back(bare_seconds);
  }

  // Of the medians.
  void Report(double ratio_limit) {
    state_.counters["game_ms"] = 1000 * Median(game_);
    state_.counters["bare_ms"] = 1000 * Median(bare_);
    state_.counters["ratio"] = Median(game_) / Median(bare_);
    state_.counters["ratio_limit"] = ratio_limit;
  }

 private:
  // Takes a copy, so sorting leaves the recorded order alone. An even count gives the upper of the
  // two middle values: index 2 of 4.
  static double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
  }

  benchmark::State& state_;
  std::vector<double> game_;
  std::vector<double> bare_;
};

}  // namespace torvane
