#pragma once

#include <vector>

#include "board/zone.h"

namespace torvane {

struct BoardParts;

// Three or more cells of one kind in a row or a column, from the left or the top; empty when there is no line.
using Line = std::vector<Zone*>;

// Finds the lines through a cell and acts on them.
class Matches {
 public:
  explicit Matches(BoardParts& board) : board_(board) {}

  // Makes the pivot active, then destroys a line of three through it or starts a merge of more; false if there is
  // neither. A line gem in a line of three fires along `axis`.
  bool CheckMatch(Zone& pivot, Axis axis);

 private:
  Line LineThrough(const Zone& pivot, Axis axis) const;
  void DestroyLine(const Line& line, Axis axis);

  BoardParts& board_;
};

}  // namespace torvane
