#pragma once

#include <vector>

#include "shell/buff_btn.h"
#include "shell/level_data.h"

namespace torvane {

// The boosters, their cancel button and the settings button: a column in landscape and a bar along the bottom in
// portrait. Its origin is its bottom right corner.
class RightPanel : public Panel {
 public:
  static constexpr double kThickness = 100;
  static constexpr double kMinLength = 540;  // Of the bar in portrait.

  // `number` is the level's global number, which decides what is locked.
  RightPanel(const GameData& data, const LevelData& level, int number);

  // Arranges the buttons for the orientation, once the panel has its scale.
  void RebuildContRight();

  // Rings a booster and offers to cancel it, or moves the ring on from another.
  void ShowSelection(const BuffBtn& button);
  void HideSelection();

  // The last that the level lists comes first.
  const std::vector<Ref<BuffBtn>>& buffs() const { return buffs_; }
  // The booster strip, whose origin is its first button's bottom right corner in landscape, and its centre in portrait.
  const Container& int_cont() const { return *int_cont_; }

 private:
  void LineUpBoosters(Vec2 first, Vec2 step);

  Ref<Panel> int_cont_;
  std::vector<Ref<BuffBtn>> buffs_;
  Ref<Image> sel_buff_;
  Ref<Button> quit_btn_;
  const BuffBtn* ringed_ = nullptr;
};

}  // namespace torvane
