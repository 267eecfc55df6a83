#pragma once

#include "level/limit.h"
#include "shell/panel.h"

namespace torvane {

class Atlas;

// The block of the left panel that shows the moves left or the clock.
class LimitPanel : public Panel {
 public:
  LimitPanel(const Limit& limit, const Atlas& atlas);

  // These two pop the counter; ShowMoves does not.
  void UpdateMoves();
  void UpdateTime();
  void ShowMoves();

  Vec2 CounterOnStage() const { return LocalToStage(moves_txt_->Position()); }

 private:
  // The caption and the counter, on the middle of the block.
  void CreateMoves(double middle);
  void CreateTime(double middle);

  const Limit& limit_;
  Ref<TextField> moves_txt_;
};

}  // namespace torvane
