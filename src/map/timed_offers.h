#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "map/shown_map.h"
#include "shell/countdown.h"
#include "shell/panel.h"

namespace torvane {

// A timed offer that applies to the player, and its clock.
struct ActionPattern {
  const ActionData* data = nullptr;
  std::int64_t started_time = 0;  // Whole seconds since the epoch.
  int period = 0;                 // Seconds left.
};

// The icon at the map's right edge that shows the timed offers in turn, each with its countdown. An offer runs on the
// wall clock from its first showing, so the countdown is set from that clock whenever it has not been watched.
class TimedOffers : public Panel {
 public:
  explicit TimedOffers(const ShownMap& shown);

  // Selects the offers that apply, and says whether one of them is new to the player.
  bool CheckAction();
  void AlignUI();

  // Once a frame.
  void Step();
  void Pause() { action_active_ = false; }
  void Resume();
  // The next offer, if there is another, comes on the sixth frame from now.
  void RotateSoon();

  // The offer on the icon; null when there is none.
  const ActionData* Current() const { return map_actions_.empty() ? nullptr : map_actions_[cur_action_].data; }
  // The player has taken this offer. One that is shown only once goes for good.
  void MarkTaken(const ActionData& offer);

 private:
  bool Applies(const ActionData& offer) const;
  // Shows the icon of the current offer.
  void CreateAction();
  void DefineActionIcon(const std::string& texture);
  void UpdateActionTimer();
  void Retire(std::size_t index);
  void ShrinkIcon();
  void ChangeAction();

  const ShownMap& shown_;
  std::vector<ActionPattern> map_actions_;
  std::size_t cur_action_ = 0;
  bool action_active_ = false;
  bool change_due_ = false;  // The icon finished shrinking during a pause.
  FrameCounter action_cnt_{.max = 240};
  FrameCounter action_period_cnt_;

  Ref<Image> action_icon_;
  Ref<TextField> action_timer_;
  Ref<TextField> action_timer_title_;
};

}  // namespace torvane
