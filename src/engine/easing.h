#pragma once

namespace torvane {

enum class Ease { kLinear, kIn, kOut, kInBack, kOutBack, kInElastic, kOutElastic };

// How far a tween has come at `time`, both from 0 to 1. The back and elastic curves overshoot on the way.
double Eased(Ease ease, double time);

}  // namespace torvane
