// The real program on an X display, measured from outside.

#include <chrono>
#include <thread>

#include "figures.h"
#include "support/game_window.h"

namespace torvane {
namespace {

using namespace std::chrono_literals;

// Selects SDL's dummy audio driver, so a run needs no sound device and makes no noise.
constexpr const char* kSilence = "SDL_AUDIODRIVER=dummy";

// Looks at a single pixel in the middle of the screen and takes anything but pure black for a
// frame, so an empty screen has to be black there.
bool ShowsAFrame(const VirtualDisplay& display) {
  constexpr Viewport kMiddle{VirtualDisplay::kScreen.width / 2, VirtualDisplay::kScreen.height / 2, 1, 1};
  return display.Look(kMiddle).RgbAt(0, 0) != 0;
}

double SecondsToFirstFrame(const VirtualDisplay& display, const std::vector<std::string>& command) {
  // A window left from the run before would pass for this program's first frame.
  WaitFor("an empty screen", [&] { return !ShowsAFrame(display); });
  std::vector<std::string> environment = display.Environment();
  environment.emplace_back(kSilence);
  const double start = SecondsOn(CLOCK_MONOTONIC);
  Process program(command, environment);
  for (; !ShowsAFrame(display); std::this_thread::sleep_for(1ms)) {
    // Without this check, a program that dies before drawing would keep the loop waiting forever.
    if (!program.IsRunning()) throw std::runtime_error(command.front() + " ended: " + program.Errors());
  }
  return SecondsOn(CLOCK_MONOTONIC) - start;
}

void LaunchToTitleAgainstBareWindow(benchmark::State& state) {
  const VirtualDisplay display;
  const TempFolder saves;
  Comparison times(state);
  for ([[maybe_unused]] auto iteration : state) {
    // C++ leaves the order of these two arguments open. Either order works, as each call first
    // waits for an empty screen.
    times.Add(SecondsToFirstFrame(display, {TORVANE_BIN_DIR "/torvane", "--save-dir", saves.path()}),
              SecondsToFirstFrame(display, {TORVANE_BIN_DIR "/bare_window"}));
  }
  times.Report(4);
}
// An odd number of runs gives the median a true middle, the sixth of 11 sorted times.
BENCHMARK(LaunchToTitleAgainstBareWindow)->Iterations(11)->UseManualTime()->Unit(benchmark::kMillisecond);

void ShareOfACoreInTheBackground(benchmark::State& state) {
  const VirtualDisplay display;
  const TempFolder saves;
  GameWindow window(display, {TORVANE_BIN_DIR "/torvane", "--save-dir", saves.path()}, {kSilence});
  WaitFor("the title", [&] { return ShowsAFrame(display); });
  window.Hide();
  std::this_thread::sleep_for(3s);  // For the last frame and the closing of the sound device.

  clockid_t game_cpu = 0;
  // This clock advances only while the game's process computes, on any of its threads. The
  // benchmark sleeps for 5 seconds meanwhile, so 0.05 seconds on the clock comes out as 1 percent.
  clock_getcpuclockid(window.program().id(), &game_cpu);
  for ([[maybe_unused]] auto iteration : state) {
    constexpr std::chrono::duration<double> kWatch = 5s;
    const double busy = SecondsFor([&] { std::this_thread::sleep_for(kWatch); }, game_cpu);
    state.counters["percent"] = 100 * busy / kWatch.count();
    state.counters["percent_limit"] = 1;
  }
  // A game that has ended uses no processor time and would otherwise pass as a perfect result.
  if (!window.program().IsRunning()) state.SkipWithError("the game has ended");
}
BENCHMARK(ShareOfACoreInTheBackground)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace torvane
