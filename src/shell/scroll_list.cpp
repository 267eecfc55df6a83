/*
 * Turns one finger's touches into movement of scroll_body along a single axis. A touch-down
 * records the finger and a reference point, and later moves either wait out the slack or shift the
 * body by the distance since the last one. The release tweens the body back within its bounds.
 */
#include "shell/scroll_list.h"

#include <algorithm>
#include <cmath>

#include "shell/config.h"

namespace torvane {
namespace {

constexpr double kSlack = 15;

}  // namespace

ScrollList::ScrollList() : scroll_body(Add<Panel>()) { name = "scroll_cont"; }

void ScrollList::SetClip(const Rect& clip, Axis axis, double length) {
  clip_rect = clip;
  length_ = length;
  // An unchanged axis keeps the scroll position; after a change the old offset would point across
  // the new axis.
  if (std::exchange(axis_, axis) == axis) return;
  Config::tweens().Remove(*scroll_body);
  scroll_body->MoveTo({0, 0});
}

void ScrollList::Follow(const Touch& touch, Grip grip) {
  if (touch.phase == TouchPhase::kBegan) {
    finger_ = touch.id;
    // Cut to whole units, a touch-down at 100.7 becomes 100, so a finger at 115.9 still waits and
    // one at 116 drags.
    reference_ = grip == Grip::kAfterWholeSlack ? Vec2{std::trunc(touch.position.x), std::trunc(touch.position.y)}
                                                : touch.position;
    if (grip == Grip::kAtOnce) StartDrag(touch.position);
    return;
  }
  if (finger_ != touch.id) return;

  const double offset = Along(touch.position - reference_);
  if (touch.phase == TouchPhase::kEnded) {
    finger_.reset();
    if (std::exchange(scroller_, false)) SnapBack();
  } else if (scroller_) {
    scroll_body->MoveTo(scroll_body->Position() + OnAxis(offset));
    reference_ = touch.position;
  } else if (std::abs(grip == Grip::kAfterWholeSlack ? std::trunc(offset) : offset) > kSlack) {
    StartDrag(touch.position);
  }
}

void ScrollList::StartDrag(Vec2 position) {
  Config::tweens().Remove(*scroll_body);
  scroller_ = true;
  // Measuring afresh from here keeps the body from jumping by the slack already covered.
  reference_ = position;
}

void ScrollList::SnapBack() {
  // A body 500 long in a length of 300 may rest from -200 to 0. A shorter body rests at 0, and the
  // clamp's bounds stay in order.
  const double furthest = std::min(length_ - Along(scroll_body->Size()), 0.0);
  const Vec2 rest = OnAxis(std::clamp(Along(scroll_body->Position()), furthest, 0.0));
  Config::tweens().To(*scroll_body, 0.5, {.x = rest.x, .y = rest.y});
}

}  // namespace torvane
