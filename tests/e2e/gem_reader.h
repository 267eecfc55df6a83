#pragma once

#include <array>
#include <functional>
#include <map>
#include <vector>

#include "board/board.h"
#include "support/screenshot.h"

namespace torvane {

// Tells the gems of a screenshot apart by their colour, and sees which swaps line them up.
class GemReader {
 public:
  static constexpr int kUnclear = -1;
  // The kind in each cell, row by row; holes are unclear.
  using Gems = std::array<std::array<int, kBoardSize>, kBoardSize>;

  struct Swap {
    Vec2 from;  // In pixels.
    Vec2 to;
    int lined_up = 0;
  };

  // Learns the cells and the colours from a picture of a known board at rest; `centre_of` is in pixels.
  GemReader(const Board& board, const Screenshot& picture, const std::function<Vec2(Cell)>& centre_of);

  Gems Read(const Screenshot& screen) const;
  // Whether nothing seems to be falling, about to burst or lying over the board.
  bool LooksSettled(const Gems& gems) const;
  // Every swap of two neighbours, the most promising first.
  std::vector<Swap> Swaps(Gems gems) const;

 private:
  using Colour = std::array<double, 3>;
  struct Place {
    Cell cell;
    Vec2 centre;
  };

  static Colour ColourAt(const Screenshot& screen, Vec2 centre);
  int KindOf(const Colour& colour) const;

  std::vector<Place> places_;
  std::map<int, Colour> colours_;
};

}  // namespace torvane
