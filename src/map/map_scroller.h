#pragma once

#include <optional>

#include "engine/geometry.h"
#include "engine/touch.h"

namespace torvane {

class MapView;

// Sizes the map for the stage and moves it: under a finger, by inertia afterwards, and back within its bounds.
class MapScroller {
 public:
  explicit MapScroller(MapView& cont);

  // Sets the scale and the bounds, and brings the shine into view.
  void AlignUI(bool first);

  // The finger that came down last is the one that drags.
  void Press(const Touch& touch);
  void HandleMove(const Touch& touch);
  void Release(const Touch& touch);
  // Lets go of the map although the finger is still down.
  void EndDrag();
  // Whether the last touch became a drag, and so is not a tap.
  bool movy() const { return movy_; }

  void Step();

 private:
  void SpringBack();
  void Coast();

  MapView& cont_;
  Vec2 low_;  // The least position of the map. The greatest is the origin.

  std::optional<int> finger_;
  Vec2 reference_;
  bool drug_ = false;
  bool movy_ = false;
  int teo_y_ = 0;  // The finger's last vertical step.

  bool beyond_ = true;  // The spring-back is armed.
  bool inercio_ = false;
  int inert_sp_ = 0;
};

}  // namespace torvane
