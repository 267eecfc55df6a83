#pragma once

namespace torvane {

struct BoardParts;

// The waves that show and hide all the gems: the pop-in, and the reshuffle of a board without a move. Play opens only
// when a wave has left a move to make. A reshuffle changes nothing but the gems' kinds.
class Reshuffle {
 public:
  explicit Reshuffle(BoardParts& board) : board_(board) {}

  void RunStartAnim();
  // Makes the hint for a move or, when there is none, starts a reshuffle and returns false.
  bool AnyVariants();

  // Reshuffles as soon as the board is at rest, which may be now.
  void Request();
  bool RunIfRequested();

  bool IsBoardOpen() const { return phase_ == Phase::kOpen; }
  bool IsRunning() const { return phase_ == Phase::kReshuffling; }

 private:
  enum class Phase { kPoppingIn, kOpen, kReshuffling };

  void RunGemHides();
  void CheckGemHides();
  void RunGemReconstruct();
  void CheckGemShows();
  // Counts one cell's end of the wave, and says whether it was the last.
  bool IsWaveOver();

  BoardParts& board_;
  Phase phase_ = Phase::kPoppingIn;
  int zones_cnt_ = 0;
  bool field_builded_ = false;
  bool requested_ = false;
};

}  // namespace torvane
