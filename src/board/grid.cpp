/*
 * Builds the cells of a level and draws kinds for their gems. The constructor measures the used
 * area first, because cells are placed relative to its top left corner, then fills the grid row by
 * row. GetType redraws until the kind completes no line, relying on PairKind for the two
 * directions already filled.
 */
#include "board/grid.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <utility>

namespace torvane {
namespace {

// The top left and bottom right corners of the smallest rectangle around everything but the holes.
std::pair<Cell, Cell> UsedArea(const CellGrid& cells) {
  // Starts at the opposite corner, so that the first cell that is no hole pulls it in.
  Cell low{kBoardSize - 1, kBoardSize - 1};
  Cell high;
  for (int row = 0; row < kBoardSize; ++row) {
    for (int column = 0; column < kBoardSize; ++column) {
      if (cells[row][column] == CellCode::kHole) continue;
      low = {std::min(low.row, row), std::min(low.column, column)};
      high = {std::max(high.row, row), std::max(high.column, column)};
    }
  }
  return {low, high};
}

}  // namespace

Grid::Grid(const BoardSetup& setup, Layers& layers) : random_(setup.random), type_num_(setup.level.type_num - 1) {
  const auto [low, high] = UsedArea(setup.level.cells);
  size_ = Vec2{high.column - low.column + 1, high.row - low.row + 1} * kCellSize;
  CreateBase(setup.level, layers, low);

  // Gives the layer its full size while the cells are still hidden.
  const auto ghost_back = layers.par_cont->Add<Image>(setup.common_atlas["empty"]);
  ghost_back->SetSize(size_);
  ghost_back->touchable = false;
}

void Grid::CreateBase(const LevelData& level, Layers& layers, Cell origin) {
  for (int row = 0; row < kBoardSize; ++row) {
    const bool fixed = level.tutor && row < std::ssize(level.tutor_cells);
    for (int column = 0; column < kBoardSize; ++column) {
      const Cell cell{row, column};
      const CellCode code = level.cells[row][column];
      Ref<Zone>& zone = zones_[row][column];
      if (code == CellCode::kHole) {
        // A hole gets a zone too, so operator[] has something to dereference, but it joins neither
        // the layer nor the lists.
        zone = std::make_shared<Zone>(layers, cell, origin, code, 0);
        continue;
      }
      // GetType looks only up and left, at zones that this order has already created.
      const int kind = fixed ? level.tutor_cells[row][column] : GetType(cell);
      zone = layers.par_cont->Add<Zone>(layers, cell, origin, code, kind);
      forwards_.push_back(zone.get());
    }
  }
  backwards_.assign(forwards_.rbegin(), forwards_.rend());
}

// With type_num_ at 4, results below 0.5 round to kind 0, while kind 1 covers the full width from
// 0.5 to 1.5.
int Grid::DrawKind() { return static_cast<int>(std::lround(random_.Next() * type_num_)); }

int Grid::GetType(Cell cell) {
  const int above = PairKind(cell, Direction::kUp);
  const int left = PairKind(cell, Direction::kLeft);
  const auto lines_up = [&](int kind) { return kind == above || kind == left; };
  // With kinds 0 and 1 only, a pair of 0 above and a pair of 1 to the left rule out both, and the
  // loop below would not end. Three kinds leave at least one free.
  const bool hopeless = type_num_ < 2 && lines_up(0) && lines_up(type_num_);

  int kind = DrawKind();
  while (lines_up(kind) && !hopeless) kind = DrawKind();
  return kind;
}

int Grid::PairKind(Cell from, Direction direction) const {
  const Zone* near = Find(from + Step(direction));
  const Zone* far = Find(from + Step(direction) * 2);
  // If the far cell is on the board, so is the near one, which therefore needs no null test.
  const bool pair = far && !far->IsHole() && !near->IsHole() && near->type == far->type;
  return pair ? near->type : kColourless;
}

void KeepLastEntries(std::vector<Zone*>& zones) {
  std::bitset<std::size_t{kBoardSize} * kBoardSize> seen;
  const auto seen_later = [&seen](const Zone* zone) {
    const int index = zone->cell.row * kBoardSize + zone->cell.column;
    const bool was_seen = seen[index];
    seen[index] = true;
    return was_seen;
  };
  // Run in reverse, remove_if packs the last entries against the end of the list, and base() marks
  // where they begin: A B A C becomes B A C.
  zones.erase(zones.begin(), std::remove_if(zones.rbegin(), zones.rend(), seen_later).base());
}

}  // namespace torvane
