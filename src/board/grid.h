#pragma once

#include <array>
#include <vector>

#include "board/board_setup.h"
#include "board/layers.h"
#include "board/zone.h"

namespace torvane {

// The 9 x 9 cells of a level, and the draw of their gems' kinds.
class Grid {
 public:
  Grid(const BoardSetup& setup, Layers& layers);

  Zone& operator[](Cell cell) const { return *zones_[cell.row][cell.column]; }
  // Null off the board.
  Zone* Find(Cell cell) const { return cell.OnBoard() ? &(*this)[cell] : nullptr; }

  // Every cell but the holes, row by row from the top left, and the same from the bottom right.
  const std::vector<Zone*>& Forwards() const { return forwards_; }
  const std::vector<Zone*>& Backwards() const { return backwards_; }

  // Of the used area.
  Vec2 size() const { return size_; }

  // The first and the last kind are half as likely as the others.
  int DrawKind();
  // A kind that makes no line with the two cells above or the two to the left, if there is such a kind.
  int GetType(Cell cell);

 private:
  void CreateBase(const LevelData& level, Layers& layers, Cell origin);
  // The kind that the next two cells in that direction share, else kColourless.
  int PairKind(Cell from, Direction direction) const;

  Random& random_;
  int type_num_;  // The highest kind.
  std::array<std::array<Ref<Zone>, kBoardSize>, kBoardSize> zones_;
  std::vector<Zone*> forwards_;
  std::vector<Zone*> backwards_;
  Vec2 size_;
};

// Removes a cell's earlier entries from a list that has it more than once.
void KeepLastEntries(std::vector<Zone*>& zones);

}  // namespace torvane
