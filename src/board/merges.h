#pragma once

#include <cstddef>
#include <vector>

#include "board/matches.h"

namespace torvane {

struct BoardParts;

// Four or more gems flying together into a pivot, which becomes a special gem or, if they include any, a charged one.
class Merges {
 public:
  explicit Merges(BoardParts& board) : board_(board) {}

  void Start(Zone& pivot, const Line& horizontal, const Line& vertical);
  void Advance();
  bool IsPending() const { return !combines_.empty(); }

 private:
  struct Unite {
    Zone* pivot;
    int power;  // The number of cells.
    int explode = 0;
    int spec_cnt = 0;
    std::vector<Ref<Image>> gems;  // Still flying.
    std::vector<Zone*> buffer;     // The cells other than the pivot.

    // Takes picture i, which has arrived, off the board and out of `gems`.
    void DeleteGem(std::ptrdiff_t i);
  };

  void TakeLine(Unite& unite, const Line& line);
  void TakeGem(Unite& unite, Zone& zone);
  // Sends a gem's picture to the pivot.
  void NewGem(Unite& unite, Ref<Image> gem);
  void Finish(const Unite& unite);

  BoardParts& board_;
  std::vector<Unite> combines_;
};

}  // namespace torvane
