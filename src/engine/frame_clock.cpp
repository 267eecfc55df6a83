#include "engine/frame_clock.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace torvane {

int StepsIn(double seconds) {
  // Sums such as 0.1 + 0.2 land a hair above a whole number of steps.
  constexpr double kRoundingSlack = 1e-4;
  return std::max(0, static_cast<int>(std::ceil(seconds * kStepsPerSecond - kRoundingSlack)));
}

int FrameClock::Advance(double now) {
  const std::optional<double> last = std::exchange(last_frame_, now);
  if (!last) {
    owed_steps_ = 0;
    return 1;
  }
  owed_steps_ += std::max(0.0, now - *last) * kStepsPerSecond;

  // On a display near 60 Hz the debt drifts across every rounding threshold, and there jitter alone would alternate
  // frames of no step and of two. So one step is preferred for as long as the debt stays close to it.
  constexpr double kSteadyMargin = 0.75;
  const double steps = std::abs(owed_steps_ - 1) < kSteadyMargin ? 1 : std::max(0.0, std::round(owed_steps_));
  owed_steps_ -= steps;
  return static_cast<int>(std::min<double>(steps, kMaxCatchUp));
}

}  // namespace torvane
