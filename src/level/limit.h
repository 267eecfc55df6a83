#pragma once

#include "shell/arithmetic.h"
#include "shell/countdown.h"
#include "shell/level_data.h"

namespace torvane {

// What is left of a level's moves or, on a timed level, of its seconds.
class Limit {
 public:
  explicit Limit(const LevelData& level)
      : timed_(level.IsTimed()), moves_cnt_(level.moves_cnt), time_cnt_(level.time_cnt) {}

  bool timed() const { return timed_; }
  int moves_cnt() const { return moves_cnt_; }
  int time_cnt() const { return time_cnt_; }
  bool IsUsedUp() const { return (timed_ ? time_cnt_ : moves_cnt_) < 1; }

  // One frame of play, outside windows and reshuffles. Says whether the clock has lost a second; it stops at 0.
  bool Tick() {
    if (!timed_ || !tick_cnt_.Tick() || time_cnt_ < 1) return false;
    --time_cnt_;
    return true;
  }

  // A swap has made a line. Says whether that cost a move, which it does not on a timed level.
  bool SpendMove() {
    if (timed_) return false;
    --moves_cnt_;
    return true;
  }

  void AddMoves(int moves) { moves_cnt_ = SaturatingAdd(moves_cnt_, moves); }
  void AddTime(int seconds) { time_cnt_ = SaturatingAdd(time_cnt_, seconds); }
  void ClearMoves() { moves_cnt_ = 0; }

 private:
  bool timed_;
  int moves_cnt_;
  int time_cnt_;
  FrameCounter tick_cnt_;
};

}  // namespace torvane
