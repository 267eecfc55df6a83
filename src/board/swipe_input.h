#pragma once

#include <optional>

#include "board/zone.h"

namespace torvane {

struct BoardParts;

// Turns a drag from a cell into a swap or the start of a type chaser. All fingers share the one drag.
class SwipeInput {
 public:
  explicit SwipeInput(BoardParts& board) : board_(board) {}

  // Whether a finger coming down on a cell can start anything.
  bool TakesTouches() const;
  // Does nothing unless the cell's gem is at rest. A `buffed` drag is the switch booster's.
  void ArmDrag(Zone& zone, Vec2 position, bool buffed);
  // While work is pending the drag stays armed, and a later move completes it.
  void HandleMove(Vec2 position);
  void EndDrag() { drag_.reset(); }

 private:
  struct Drag {
    Zone* zone;
    Vec2 start;
    bool buffed;
  };

  std::optional<Direction> DirectionOf(Vec2 travel) const;
  bool StartsChase(const Drag& drag, Direction direction) const;
  void SwitchCells(const Drag& drag, Direction direction);

  BoardParts& board_;
  std::optional<Drag> drag_;
};

}  // namespace torvane
