#pragma once

#include <string_view>

#include "engine/atlas.h"
#include "engine/clip.h"
#include "prototype/actor_world.h"
#include "shell/panel.h"

namespace torvane {

// What tells one kind of enemy from another.
struct ItemTraits {
  double sp = 0;
  bool boss = false;
  int max_hp = 100;
  int dmg = 1;
  int bonus_death = 0;
  bool walker = false;
  bool changing = false;
  int stun_max = 90;
};

// An enemy under a health bar, standing on its origin.
class Item : public Panel, public ItemTraits {
 public:
  Item(ActorWorld& world, const Atlas& atlas, std::string_view prefix, double fps, const ItemTraits& traits);

  // Makes one at the bottom of `stager`, from the frames whose names begin with `prefix`.
  static Ref<Item> Create(ActorWorld& world, Container& stager, const Atlas& atlas, std::string_view prefix, double fps,
                          const ItemTraits& traits);

  void CreateStun();
  void DestroyStun();
  void Damage(int amount);
  // `index` is the enemy's place in the world's `mass`.
  void DestroyItem(int index, bool erase = false);

  Ref<Clip> anim;
  Ref<Image> hp_back, hp_line;
  Ref<Image> stun;  // Only while it is stunned.
  double hor_sp = 0;
  int dir = 1;
  int cur_hp = max_hp;
  int stun_cnt = stun_max;
  bool dead = false;

 private:
  void ShowHealth();

  ActorWorld& world_;
};

}  // namespace torvane
