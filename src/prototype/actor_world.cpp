/*
 * Scatters pieces of experience into the level and takes actors out of its lists by index.
 */
#include "prototype/actor_world.h"

#include "prototype/short_lived.h"
#include "shell/config.h"

namespace torvane {
namespace {

constexpr int kMostSinglePieces = 5;
constexpr int kViewWidth = 640;

template <typename T>
void EraseAt(std::vector<T>& list, int index) {
  // Erasing moves later actors down by one, so their indices change.
  if (index >= 0 && index < std::ssize(list)) list.erase(list.begin() + index);
}

}  // namespace

// The root outlives the world and would otherwise keep showing the container.
ActorWorld::~ActorWorld() { char_cont->RemoveFromParent(); }

void ActorWorld::CreateExp(int bonus, int x, int y) {
  Random& random = Config::random;
  // A bonus of 12 over 3 pieces gives 4 each. For zero or less the loop is skipped, and with it
  // the division.
  const int count = bonus > kMostSinglePieces ? 2 + random.Below(3) : bonus;
  for (int i = 0; i < count; ++i) {
    exps.push_back(Piece::Create(*char_cont, Config::atlas["exp"], {x, y},
                                 {.sp_x = static_cast<int>(random.Between(-12, 12)),
                                  .sp_y = random.Below(12),
                                  .val = bonus / count,
                                  .target = {x > kViewWidth / 2 ? 0 : kViewWidth, 500}}));
  }
}

void ActorWorld::RemoveFromMass(int index) { EraseAt(mass, index); }

void ActorWorld::RemoveFromDecos(int index) { EraseAt(decos, index); }

}  // namespace torvane
