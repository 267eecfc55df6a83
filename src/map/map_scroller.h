#pragma once

#include <optional>
#include <span>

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
  // Moves the place where the map comes to rest as little as it takes for `face`, a rectangle in the map's own space,
  // to lie on the stage clear of every one of `buttons`, in stage space. Gliding there, or at once. Past the map's
  // edges that place holds only until the map is next dragged.
  void KeepClear(const Rect& face, std::span<const Rect> buttons, bool glide);
  // No finger has come down since the layout.
  bool untouched() const { return untouched_; }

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
  void KeepToEdges();
  void SpringBack();
  void Glide();
  void Coast();

  MapView& cont_;
  // The range of the map's position: from the origin to where its far corner meets the stage's, and, from the layout
  // to the next drag, a little further where the level that the map opens on would otherwise lie under a button.
  Vec2 low_;
  Vec2 high_;
  Vec2 edge_;  // Where the map's far corner meets the stage's.

  bool untouched_ = true;
  std::optional<int> finger_;
  Vec2 reference_;
  bool drug_ = false;
  bool movy_ = false;
  int teo_y_ = 0;  // The finger's last vertical step.

  std::optional<Vec2> aim_;  // Where the map glides to, ahead of the spring-back.
  bool beyond_ = true;       // The spring-back is armed.
  bool inercio_ = false;
  int inert_sp_ = 0;
};

}  // namespace torvane
