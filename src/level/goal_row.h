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
  Vec2 SignOnStage() const { return LocalToStage(sign_->Position()); }

  const Goal& goal;

 private:
  Ref<Image> sign_;
  Ref<TextField> counter_;
};

}  // namespace torvane
