#pragma once

#include <optional>

#include "shell/panel.h"

namespace torvane {

// A clipped list that follows a finger along one axis and springs back into its clip when let go.
class ScrollList : public Container {
 public:
  enum class Axis { kHorizontal, kVertical };
  // Rows that can be tapped need some slack before a touch on them counts as a drag. The level measures that slack in
  // whole units, from the touch-down point cut to whole units, as it measures a swipe on its board; the map takes the
  // finger's offset as it is.
  enum class Grip { kAtOnce, kAfterSlack, kAfterWholeSlack };

  ScrollList();

  // `length` is how much of the body shows along the axis.
  void SetClip(const Rect& clip, Axis axis, double length);

  // Takes every phase of a touch that may drag the list.
  void Follow(const Touch& touch, Grip grip);

  bool IsDragged() const { return scroller_; }

  const Ref<Panel> scroll_body;

 private:
  double Along(Vec2 vector) const { return axis_ == Axis::kVertical ? vector.y : vector.x; }
  Vec2 OnAxis(double distance) const { return axis_ == Axis::kVertical ? Vec2{0, distance} : Vec2{distance, 0}; }
  void StartDrag(Vec2 position);
  void SnapBack();

  Axis axis_ = Axis::kVertical;
  double length_ = 0;
  std::optional<int> finger_;
  bool scroller_ = false;
  Vec2 reference_;
};

}  // namespace torvane
