/*
 * Maps a tween's time to its progress; only the ease-in curves are written out, and the ease-out
 * ones are derived from them.
 */
#include "engine/easing.h"

#include <cmath>
#include <numbers>

namespace torvane {
namespace {

double Cubic(double time) { return time * time * time; }

double Back(double time) {
  constexpr double kPull = 1.70158;  // Goes back by a tenth of the way.
  return time * time * ((kPull + 1) * time - kPull);
}

double Elastic(double time) {
  constexpr double kPeriod = 0.3;
  const double to_go = 1 - time;
  // Ends at exactly 1, but starts near -0.0005 rather than 0, which the early return in Eased
  // covers.
  return std::exp2(-10 * to_go) * std::cos(2 * std::numbers::pi * to_go / kPeriod);
}

// Turns the curve about its midpoint: Cubic gives 0.125 at 0.5, this 0.875.
double Mirrored(double (*curve)(double), double time) { return 1 - curve(1 - time); }

}  // namespace

double Eased(Ease ease, double time) {
  if (time <= 0) return 0;
  if (time >= 1) return 1;
  switch (ease) {
    case Ease::kLinear: return time;
    case Ease::kIn: return Cubic(time);
    case Ease::kOut: return Mirrored(Cubic, time);
    case Ease::kInBack: return Back(time);
    case Ease::kOutBack: return Mirrored(Back, time);
    case Ease::kInElastic: return Elastic(time);
    case Ease::kOutElastic: return Mirrored(Elastic, time);
  }
  return time;
}

}  // namespace torvane
