/*
 * Looks along the row and the column of a pivot for gems of its kind and chooses what happens to
 * them. More than a plain three goes to the merges; a single line of three is destroyed here, from
 * its far end back.
 */
#include "board/matches.h"

#include "board/board_parts.h"

namespace torvane {
namespace {

constexpr int kShortestLine = 3;
constexpr int kScanReach = 3;

}  // namespace

bool Matches::CheckMatch(Zone& pivot, Axis axis) {
  pivot.active = true;
  const Line horizontal = LineThrough(pivot, Axis::kHorizontal);
  const Line vertical = LineThrough(pivot, Axis::kVertical);

  // A line is empty or has at least three cells, so the sum is 0, 3 or more. Two crossing threes
  // give 6, with the pivot counted twice, and merge as well.
  if (horizontal.size() + vertical.size() > kShortestLine) {
    board_.merges.Start(pivot, horizontal, vertical);
    return true;
  }

  // Only a chase destroys type chaser gems, so three of them are no line.
  const Line& line = horizontal.empty() ? vertical : horizontal;
  if (line.empty() || pivot.type == kColourless) return false;
  DestroyLine(line, axis);
  return true;
}

Line Matches::LineThrough(const Zone& pivot, Axis axis) const {
  const auto run = [&](int sign) {
    int length = 0;
    for (; length < kScanReach; ++length) {
      const Zone* next = board_.grid.Find(pivot.cell + Step(axis) * (sign * (length + 1)));
      if (!next || !next->CanMatch() || next->type != pivot.type) break;
    }
    return length;
  };
  const int before = run(-1);
  const int after = run(1);

  Line line;
  if (before + 1 + after < kShortestLine) return line;
  for (int i = -before; i <= after; ++i) line.push_back(&board_.grid[pivot.cell + Step(axis) * i]);
  return line;
}

void Matches::DestroyLine(const Line& line, Axis axis) {
  for (auto it = line.rbegin(); it != line.rend(); ++it) {
    Zone& zone = **it;
    if (!zone.CanMatch()) continue;  // A charged gem earlier in the line has taken it.
    // Read before DestroyCell, which may change the cell. Two line gems in one line thus fire
    // across each other.
    const bool fires_line = zone.power == kLineGem;
    board_.destruction.DestroyCell(zone, {.axis = axis});
    if (fires_line) axis = Across(axis);
  }
}

}  // namespace torvane
