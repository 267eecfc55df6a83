#pragma once

#include <optional>
#include <utility>

#include "board/zone.h"

namespace torvane {

struct BoardParts;

// The swap in flight; there is never more than one.
class Swaps {
 public:
  explicit Swaps(BoardParts& board) : board_(board) {}

  // A `buffed` swap is kept even if it makes no line.
  void Start(Zone& from, Zone& to, bool buffed);
  void Advance();
  bool IsPending() const { return transfer_.has_value(); }

 private:
  struct Transfer {
    Zone* start;
    Zone* dest;
    bool buffed;
    bool check = true;  // False on the way back.

    // Sends the gems back where they came from.
    void Reverse() { std::swap(start, dest); }
  };

  // Both say whether they are done: the gems have arrived; the swap is over.
  bool Slide(const Transfer& transfer);
  bool Land(Transfer& transfer);

  BoardParts& board_;
  std::optional<Transfer> transfer_;
};

}  // namespace torvane
