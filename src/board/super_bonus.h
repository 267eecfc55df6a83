#pragma once

#include <vector>

#include "board/zone.h"
#include "engine/container.h"
#include "engine/lifetime.h"

namespace torvane {

struct BoardParts;

// The fireworks that end a won level: every special gem fires, and every move left becomes a line gem that fires too.
class SuperBonus {
 public:
  explicit SuperBonus(BoardParts& board) : board_(board) {}
  ~SuperBonus() { Stop(); }

  // Starts it, or reports the victory at once when there is nothing to fire.
  void FinalBoomTitle();
  // Goes on after the title and after each settle, until nothing is left.
  void RunFinalBoom();
  void Stop();

 private:
  void CreateBoomTitle();
  void ShowSplash(Vec2 centre);
  void ShowCat(Vec2 centre);
  void ShowText(Vec2 centre);

  void RunMovesBoom();
  void SendLight(Vec2 counter, Zone& zone);
  void CheckLights();
  void FireLineGems();

  BoardParts& board_;
  const Ref<Container> scene_ = std::make_shared<Container>();  // The title and the lights, in stage units.
  std::vector<Zone*> actual_;                                   // The cells that the lights fly to.
  int lights_in_flight_ = 0;
  Axis director_ = Axis::kVertical;  // For the next line gem.
  Lifetime lifetime_;
};

}  // namespace torvane
