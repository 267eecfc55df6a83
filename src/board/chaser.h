#pragma once

#include <optional>
#include <vector>

#include "board/zone.h"
#include "engine/clip.h"
#include "engine/lifetime.h"

namespace torvane {

struct BoardParts;

// Sends a spark to every gem of one kind and then destroys them all. The board stays open to swipes meanwhile, but
// one chase runs at a time: a second is refused, and its gem or booster is kept for later.
class TypeChaser {
 public:
  explicit TypeChaser(BoardParts& board) : board_(board) {}

  // A type chaser gem swallows the neighbour it was swiped with, and chases that gem's kind.
  void RunTypeChaser(Zone& chaser_gem, Zone& target);
  // The booster chases the kind of the gem it is used on; false when it cannot.
  bool RunFromBooster(Zone& zone);

  bool IsRunning() const { return chaser_.has_value(); }
  // The sparks have all arrived, but gems were on the move at the time.
  bool IsOverdue() const { return chaser_ && chaser_->arrived; }
  void ResolveChaser();

 private:
  struct Chaser {
    Zone* origin;
    int type;
    int power;  // Passed on to the gems that have less.
    std::vector<Zone*> buffer;
    std::vector<Ref<Clip>> sparks;
    int in_flight = 0;
    bool arrived = false;

    void SparkDestroy();
  };

  void Begin(Zone& origin, Zone& target);
  void Swallow(Zone& target);
  void RunBlast();
  void CountSparks();

  BoardParts& board_;
  std::optional<Chaser> chaser_;
  Lifetime lifetime_;
};

}  // namespace torvane
