#pragma once

#include <cstddef>
#include <vector>

#include "board/zone.h"

namespace torvane {

struct BoardParts;

// Line blasts and ring explosions, which spread one cell at a time. Neither destroys the cell it starts from.
class Blasts {
 public:
  static constexpr int kSmallReach = 1;
  static constexpr int kBigReach = 2;

  explicit Blasts(BoardParts& board) : board_(board) {}

  void RunLineBlaze(const Zone& origin, Axis axis);
  void RunCross(const Zone& origin);
  void RunExpl(const Zone& centre, int reach);

  void AdvanceStripes();
  void AdvanceExplosions();
  bool IsPending() const { return !stripes_.empty() || !exploses_.empty(); }

 private:
  struct Stripe {
    Cell origin;
    Axis axis;
    int age = 0;
  };

  struct Expl {
    Cell centre;
    int reach;
    int age = 0;
  };

  // Hits the two cells at that distance; false when both are off the board.
  bool Sweep(Stripe stripe, int distance);
  // Hits the square ring at that distance.
  void WaterCircle(Cell centre, int distance);
  void Hit(Cell cell, Axis axis);
  // Ends line blast or ring explosion i, which has run its course.
  void DestroyStripe(std::ptrdiff_t i);
  void DestroyExpl(std::ptrdiff_t i);

  BoardParts& board_;
  std::vector<Stripe> stripes_;
  std::vector<Expl> exploses_;
};

}  // namespace torvane
