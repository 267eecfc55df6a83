#pragma once

#include <string_view>
#include <vector>

#include "engine/draw_list.h"
#include "engine/stage.h"
#include "shell/save_keys.h"

namespace torvane {

// Throws std::runtime_error with that complaint unless the condition holds.
void Require(bool condition, std::string_view complaint);

// What has to hold between any two frames of a running game. Each check throws std::runtime_error.
class Invariants {
 public:
  // Hearts and coins are within their ranges, and no progress seen at an earlier check has been lost. Progress is what
  // the game counts: the levels that its data holds, not the rows that a shorter download left behind.
  void CheckState();
  // The frame can be drawn, and the stage holds no more than any screen has a use for.
  void CheckStage();

  // After a kill. What a victory gave must still be there; what was only ever in memory need not.
  void Relaunched();

 private:
  void NoteVictory();

  ProgressTable earned_;
  ProgressTable won_here_;
  std::vector<int> map_lengths_;  // Of the game data at the last check.
  DrawList draw_list_;
};

}  // namespace torvane
