#pragma once

#include "board/zone.h"

namespace torvane {

struct BoardParts;

// How a cell is destroyed.
struct Blow {
  Axis axis = Axis::kVertical;  // Along which a line gem in the cell fires.
  bool scored = true;           // False for the cells of a merge: no points, clip or collected gem.
  bool takes_chaser = false;    // Otherwise a type chaser gem is left alone.
};

// The one way that a gem leaves the board, with all that follows for its clay, its cover and its neighbours.
class Destruction {
 public:
  explicit Destruction(BoardParts& board) : board_(board) {}

  // A cell that is destroyed again before its refill scores again.
  void DestroyCell(Zone& zone, Blow blow = {});
  // Fires a charged gem, in the pattern for its charge.
  void RunBoom(Zone& zone);
  // Takes off one layer, if there is any.
  void HitClay(Zone& zone);

 private:
  void Score(Zone& zone);
  void OpenLock(Zone& zone);
  void BreakStone(Zone& zone);
  void BlockSearch(const Zone& zone);
  void RunPower(const Zone& zone, Axis axis);
  void BlastThreeLines(Zone& centre, Axis axis, bool destroy_centre);

  BoardParts& board_;
};

}  // namespace torvane
