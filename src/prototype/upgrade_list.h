#pragma once

#include "engine/container.h"

namespace torvane {

// The column of upgrade rows. It follows a finger, coasts when let go and springs back within its limits. All
// distances are in its parent's space.
class UpgradeList : public Container {
 public:
  UpgradeList();

  // Sets the limits for the present rows on a page of this height.
  void FitTo(double page_height);

  void StartDrag(const Touch& touch);
  void HandleMove(const Touch& touch);
  void EndDrag() { drug_ = false; }

  // Once a frame.
  void Glide();

 private:
  static constexpr double highY = 90;

  double FingerY(const Touch& touch) const { return Parent()->StageToLocal(touch.position).y; }

  bool drug_ = false;
  int finger_ = 0;
  double remY_ = 0;  // Where the finger last was.
  double teoY_ = 0;  // The speed, in units a frame.
  double lowY_ = 0;
};

}  // namespace torvane
