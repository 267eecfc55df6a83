/*
 * Scrolls the rows by changing the list's own `y`. While a finger holds it the list follows
 * freely, even past its limits; once let go, Glide either pulls it back or lets it coast to a
 * stop.
 */
#include "prototype/upgrade_list.h"

#include <algorithm>
#include <cmath>

namespace torvane {
namespace {

constexpr double kBottomMargin = 10;
constexpr double kShortListY = 30;
constexpr double kSnapDistance = 5;
constexpr double kLeastPull = 4;
constexpr double kPullPerUnit = 0.3;
constexpr double kFriction = 1;

double PulledTowards(double limit, double y) {
  const double distance = std::abs(limit - y);
  // At 100 units away the pull is 30, at 10 it is the least, 4. As that is less than the snap
  // distance, a step can't overshoot.
  if (distance <= kSnapDistance) return limit;
  return y + std::copysign(std::max(kLeastPull, kPullPerUnit * distance), limit - y);
}

}  // namespace

UpgradeList::UpgradeList() { MoveTo({-150, highY}); }

void UpgradeList::FitTo(double page_height) {
  const double length = LocalBounds().Bottom() + kBottomMargin;
  // A length of 1200 on a page of 960 gives -240, which brings the last row's end 10 units above
  // the page's bottom.
  lowY_ = length > page_height ? page_height - length : kShortListY;
}

void UpgradeList::StartDrag(const Touch& touch) {
  drug_ = true;
  finger_ = touch.id;
  remY_ = FingerY(touch);
  teoY_ = 0;
}

void UpgradeList::HandleMove(const Touch& touch) {
  if (!drug_ || touch.id != finger_) return;
  teoY_ = FingerY(touch) - remY_;
  y += teoY_;
  remY_ += teoY_;
}

void UpgradeList::Glide() {
  if (drug_) return;
  if (const double limit = std::clamp(y, lowY_, highY); limit != y) {
    y = PulledTowards(limit, y);
    teoY_ = 0;
    return;
  }
  y += teoY_;
  // Never takes more than the speed left, so 2.5 goes to 1.5, 0.5 and then exactly 0.
  teoY_ -= std::clamp(teoY_, -kFriction, kFriction);
}

}  // namespace torvane
