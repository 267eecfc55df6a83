/*
 * Builds an enemy from its traits, then keeps its health bar, stun mark and removal in step with
 * its state. Damage only lowers the health and raises `dead`; taking the enemy out of the world is
 * a separate call to DestroyItem.
 */
#include "prototype/item.h"

#include <utility>

#include "shell/config.h"

namespace torvane {
namespace {

constexpr Vec2 kBottomCenter{0.5, 1};
constexpr Vec2 kLineInset{5, 3};
constexpr double kLineWidth = 120;

}  // namespace

Item::Item(ActorWorld& world, const Atlas& atlas, std::string_view prefix, double fps, const ItemTraits& traits)
    : ItemTraits(traits), anim(Add<Clip>(atlas.Frames(prefix), fps)), world_(world) {
  name = "item";
  anim->AnchorAt(kBottomCenter);

  Random& random = Config::random;
  // Others keep a speed of 0 and face right.
  if (walker) {
    hor_sp = random.Between(sp, 2 * sp);
    dir = random.Next() > 0.5 ? 1 : -1;
  }
  x = boss ? 320 : 150 + random.Below(340);

  // The animation stands on the origin, so its top is at minus its height, and the bar rests
  // there.
  hp_back = AddPicture("hp_back", {.at = {0, -anim->Height()}, .anchor = kBottomCenter});
  hp_line = AddPicture("hp_line", {.at = hp_back->Bounds().Corner() + kLineInset, .anchor = kTopLeft});
  ShowHealth();
}

Ref<Item> Item::Create(ActorWorld& world, Container& stager, const Atlas& atlas, std::string_view prefix, double fps,
                       const ItemTraits& traits) {
  auto item = stager.Add<Item>(world, atlas, prefix, fps, traits);
  stager.SendToBack(*item);
  return item;
}

void Item::CreateStun() {
  // A repeated stun keeps the picture already shown.
  if (stun) return;
  const Rect body = anim->Bounds();
  stun = AddPicture("stun", {.at = {body.Right(), body.y}, .anchor = {0, 0.5}});
}

void Item::DestroyStun() {
  if (stun) std::exchange(stun, nullptr)->RemoveFromParent();
}

void Item::Damage(int amount) {
  cur_hp -= amount;
  if (cur_hp < 1) dead = true;
  ShowHealth();
}

void Item::DestroyItem(int index, bool erase) {
  // Leaving the parent and the world's list may drop the last outside references, yet `world_` is
  // still read in between.
  const auto alive_until_return = shared_from_this();
  anim->Stop();
  RemoveChildren();
  if (erase) {
    anim = nullptr;
    hp_back = hp_line = stun = nullptr;
  }
  RemoveFromParent();
  world_.RemoveFromMass(index);
}

// The constant is a double, so nothing is lost to integer division: 45 of 100 gives 54 units.
// Health below zero draws an empty line.
void Item::ShowHealth() { hp_line->SetWidth(cur_hp > 0 ? kLineWidth * cur_hp / max_hp : 0); }

}  // namespace torvane
