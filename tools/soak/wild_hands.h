#pragma once

#include <array>
#include <optional>

#include "soak/visits.h"
#include "support/rig.h"

namespace torvane {

// Three fingers that mean nothing by what they do. None of the gestures lets time pass.
class WildHands {
 public:
  WildHands(Rig& rig, Random& random) : rig_(rig), random_(random) {}

  // Taps a control within reach, preferring those tapped least so far; now and then twice, or with two fingers.
  void TapControl();
  // One finger comes down, moves or lifts, and stays so.
  void Fidget();
  // On any cell in any direction, whatever the board is doing; elsewhere, anywhere.
  void Swipe();
  // In a level, any of its boosters.
  void TapBooster();
  // Says whether any finger was down.
  bool LiftAll();

 private:
  std::optional<Vec2> FindControl();
  Vec2 Anywhere();
  void Press(int finger, Vec2 at);
  void Lift(int finger);

  Rig& rig_;
  Random& random_;
  std::array<std::optional<Vec2>, 3> fingers_;
  Tally taps_;
};

}  // namespace torvane
