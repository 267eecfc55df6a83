#pragma once

#include <optional>

namespace torvane {

inline constexpr int kStepsPerSecond = 60;
inline constexpr double kStepSeconds = 1.0 / kStepsPerSecond;

// The number of whole steps that cover a duration: 0.5 s is exactly 30.
int StepsIn(double seconds);

// Turns the display's frames, at whatever rate they come, into steps of a fixed 60 Hz.
class FrameClock {
 public:
  static constexpr int kMaxCatchUp = 4;

  // How many steps to run for the frame shown at `now`, in seconds of a monotonic clock. Time beyond kMaxCatchUp steps
  // is dropped. The first frame gets one step.
  int Advance(double now);

  // Forgets the last frame, so that time spent in the background is not caught up.
  void Reset() { last_frame_.reset(); }

 private:
  std::optional<double> last_frame_;
  double owed_steps_ = 0;
};

}  // namespace torvane
