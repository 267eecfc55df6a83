#pragma once

#include "level/goals.h"
#include "shell/panel.h"

namespace torvane {

class Atlas;

// One goal on the left panel: its sign, its counter and, in the end, its tick.
class GoalRow : public Panel {
 public:
  static constexpr double kHeight = 74;

  GoalRow(const Goal& goal, const Atlas& atlas, bool with_tab);

  void ShowCount();
  void ShowTick();

  const Image& sign() const { return *sign_; }
  // Where collected items land and where a trail of sparks ends, on the stage.
  Vec2 ItemTarget() const { return LocalToStage({37, 33}); }
  Vec2 TrailTarget() const { return LocalToStage({20, 23}); }

  const Goal& goal;

 private:
  Ref<Image> sign_;
  Ref<TextField> counter_;
};

}  // namespace torvane
