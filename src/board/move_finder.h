#pragma once

#include <array>
#include <optional>

#include "board/cell.h"
#include "board/grid.h"

namespace torvane {

// A swipe that makes a line of three with two waiting gems.
struct Move {
  Cell source;
  Direction direction;
  std::array<Cell, 2> waiting;
};

// The first move from the bottom right. Only free gems count: a line through a locked gem is not looked for.
std::optional<Move> FindMove(const Grid& grid);

}  // namespace torvane
