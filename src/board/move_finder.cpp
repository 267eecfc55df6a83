#include "board/move_finder.h"

namespace torvane {
namespace {

// The waiting gems are given as steps from the gem that moves.
struct Pattern {
  Direction direction;
  Cell first;
  Cell second;
};

using enum Direction;

// Their order decides which move the hint shows.
constexpr std::array<Pattern, 16> kPatterns = {{
    // Onto the end of a pair that runs across the move.
    {kLeft, {-1, -1}, {-2, -1}},
    {kUp, {-1, -1}, {-1, -2}},
    {kLeft, {1, -1}, {2, -1}},
    {kDown, {1, -1}, {1, -2}},
    {kRight, {-1, 1}, {-2, 1}},
    {kUp, {-1, 1}, {-1, 2}},
    {kRight, {1, 1}, {2, 1}},
    {kDown, {1, 1}, {1, 2}},
    // Onto the end of a pair straight ahead.
    {kUp, {-2, 0}, {-3, 0}},
    {kLeft, {0, -2}, {0, -3}},
    {kDown, {2, 0}, {3, 0}},
    {kRight, {0, 2}, {0, 3}},
    // Into the gap between two.
    {kUp, {-1, -1}, {-1, 1}},
    {kDown, {1, -1}, {1, 1}},
    {kLeft, {-1, -1}, {1, -1}},
    {kRight, {-1, 1}, {1, 1}},
}};

bool IsFree(const Grid& grid, Cell cell) { return cell.OnBoard() && grid[cell].exists; }

bool CheckCombo(const Grid& grid, const Zone& source, const Pattern& pattern) {
  const auto waits = [&](Cell step) {
    return IsFree(grid, source.cell + step) && grid[source.cell + step].type == source.type;
  };
  return waits(pattern.first) && waits(pattern.second) && IsFree(grid, source.cell + Step(pattern.direction));
}

}  // namespace

std::optional<Move> FindMove(const Grid& grid) {
  for (const Zone* source : grid.Backwards()) {
    if (!source->exists) continue;
    for (const Pattern& pattern : kPatterns) {
      if (CheckCombo(grid, *source, pattern)) {
        return Move{source->cell, pattern.direction, {source->cell + pattern.first, source->cell + pattern.second}};
      }
    }
  }
  return std::nullopt;
}

}  // namespace torvane
