#pragma once

#include "map/shown_map.h"
#include "shell/panel.h"

namespace torvane {

class MapView;

// The pin that stands on the player's furthest level, and its walk to a level that has just opened.
class PlayerMarker : public Panel {
 public:
  PlayerMarker(const ShownMap& shown, MapView& view);

  // Starts the walk to the new level after so many seconds. Does nothing once it has started, or without a new level.
  void Walk(double delay);
  // The map is being left: the marker is put where it was going.
  void FinishWalk();

  // The player's picture takes the place of the rabbit. Without it, its frame stays.
  void ShowAva(const Region& picture);
  void RemoveAva();

  bool went_away = false;  // A level is being started, so an arrival is not celebrated any more.

 private:
  bool IsStepPending() const;
  void ReachedNext();
  void SaveArrival();

  const ShownMap& shown_;
  MapView& view_;
  Ref<Image> player_ava_;
  bool set_out_ = false;
};

}  // namespace torvane
