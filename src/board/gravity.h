#pragma once

#include <vector>

#include "board/zone.h"
#include "engine/lifetime.h"

namespace torvane {

struct BoardParts;

// Refills the destroyed cells. Gems fall past holes, locks and stones, and new ones drop in from above the board.
// Cells destroyed during a refill wait for the next.
class Gravity {
 public:
  explicit Gravity(BoardParts& board) : board_(board) {}

  void AwaitGem(Zone& zone) { empty_cells_.push_back(&zone); }
  bool HasWaitingCells() const { return !empty_cells_.empty(); }

  // Starts a refill: gives every waiting cell a gem, whose picture stays where it is until Advance brings it down.
  void DecideEmpty();
  void Advance();
  // From DecideEmpty until the last gem has landed and bounced.
  bool IsRefilling() const { return refilling_; }

 private:
  // The nearest cell above with a gem that can fall.
  Zone* FindDonor(const Zone& zone) const;
  void Land(Zone& zone);
  void CheckGemJump();

  BoardParts& board_;
  std::vector<Zone*> empty_cells_;
  std::vector<Zone*> falling_;
  double vel_ = 0;  // Shared by all the gems of a refill.
  bool refilling_ = false;
  Lifetime lifetime_;
};

}  // namespace torvane
