#pragma once

#include <variant>
#include <vector>

#include "engine/container.h"

namespace torvane {

class Char;
class Deco;
class Item;
class Piece;

// What the actors of the side-scrolling prototype need of the level that they live in. Moving them, their collisions
// and their timers are their owner's work. The world and the containers that an actor is handed must outlive its use.
class ActorWorld {
 public:
  explicit ActorWorld(Container& root) : root(root), char_cont(root.Add()) {}
  ActorWorld(const ActorWorld&) = delete;
  ActorWorld& operator=(const ActorWorld&) = delete;
  ~ActorWorld();

  // Scatters pieces of experience for a bonus: one for each point, or a few larger ones for more than five.
  void CreateExp(int bonus, int x, int y);

  // Both may free the actor, and ignore an index that is not in the list.
  void RemoveFromMass(int index);
  void RemoveFromDecos(int index);

  Container& root;
  const Ref<Container> char_cont;
  int world_x = 0;    // Added to an actor's own x to draw it.
  int before_ui = 0;  // How many of the root's topmost children are interface.
  int fallen = 0;     // Fighters so far.
  std::vector<std::variant<Ref<Item>, Ref<Char>>> mass;
  std::vector<Ref<Deco>> decos;
  std::vector<Ref<Piece>> exps;
};

}  // namespace torvane
