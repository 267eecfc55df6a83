#pragma once

#include <vector>

#include "board/move_finder.h"
#include "engine/image.h"

namespace torvane {

struct BoardParts;

// The glow on the three gems of a move, which shows once the player has been idle for a while.
class Hints {
 public:
  explicit Hints(BoardParts& board) : board_(board) {}

  // Prepares the hint for a move, hidden.
  void ShowCombo(const Move& move);
  void DestroyShowCombo();

  void ShowTips();
  void HideTips();
  // Starts the wait again, longer by `extra_frames`.
  void RestartWait(int extra_frames) { tip_cnt_ = -extra_frames; }
  void CountIdleFrame();

 private:
  BoardParts& board_;
  std::vector<Ref<Image>> tip_gems_;
  int tip_cnt_ = -180;  // The build waits as long as the end of a reshuffle.
};

}  // namespace torvane
