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

  // Sets the scale and the bounds, and brings the shine into view within the map's own edges.
  void AlignUI(bool first);
  // Takes the range back to the map's own edges. Where no place within them keeps one of `faces`, rectangles in the
  // map's own space, on the stage and clear of every one of `buttons`, in stage space, also for a drag that stops a
  // step away, the range grows at the end that a drag towards the middle of the stage runs into, as little as it takes
  // for the face to lie clear there.
  void Widen(std::span<const Rect> faces, std::span<const Rect> buttons);
  // Moves the place where the map comes to rest, within the range, as little as it takes for `face` to lie on the
  // stage clear of every one of `buttons`. Gliding there, or at once.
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
  // Widens the range for one face, if it needs it. Says whether it did.
  bool Uncover(const Rect& face, std::span<const Rect> buttons);
  void SpringBack();
  void Glide();
  void Coast();

  MapView& cont_;
  // The range of the map's position: from the origin to where its far corner meets the stage's, and a little further
  // where an open level's tag would otherwise lie under a button wherever the map goes.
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
