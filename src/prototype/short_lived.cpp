/*
 * Creates short-lived sprites and gives them their starting speeds, values and lifetimes. Nothing
 * here moves or ages them: the counters and speeds are public for the caller's frame loop, which
 * also decides when to destroy them.
 */
#include "prototype/short_lived.h"

#include <utility>

#include "prototype/actor_world.h"
#include "shell/config.h"

namespace torvane {
namespace {

void CenterUntouchable(DisplayObject& object, Vec2 at) {
  object.CenterPivot();
  object.MoveTo(at);
  object.touchable = false;
}

}  // namespace

Ref<Piece> Piece::Create(Container& stager, const Region& texture, Vec2 at, const PieceSetup& setup) {
  auto piece = stager.Add<Piece>(texture);
  CenterUntouchable(*piece, at);
  piece->sp_x = setup.sp_x;
  piece->sp_y = setup.sp_y;
  piece->val = setup.val;
  piece->P = setup.target;
  piece->cnt_max = setup.life;
  return piece;
}

Ref<Glow> Glow::Create(const Region& texture, ActorWorld& world, Vec2 at, double scale) {
  constexpr double kScatter = 8;
  Random& random = Config::random;
  // Made outside any container, because it goes in at a chosen depth below.
  auto glow = std::make_shared<Glow>(texture);
  glow->CenterPivot();
  glow->SetScale(scale);
  // Scatters only to the left and upwards: for x = 100 the result lies from 92 to 100, cut to a
  // whole number.
  glow->obj_x = static_cast<int>(random.Between(at.x - kScatter, at.x));
  glow->MoveTo({world.world_x + glow->obj_x, random.Between(at.y - kScatter, at.y)});
  glow->y_sp = random.Between(0.8, 1.3);
  glow->scale_sp = random.Between(0.02, 0.03);
  // With 10 children, 3 of them interface, the index is 7, which leaves those 3 on top.
  world.root.AddChildAt(glow, world.root.ChildCount() - world.before_ui);
  return glow;
}

Ref<Effect> Effect::Create(Container& stager, std::vector<Region> textures, double fps, int life, Vec2 at) {
  auto effect = stager.Add<Effect>(std::move(textures), fps);
  CenterUntouchable(*effect, at);
  effect->max_cnt = life;
  return effect;
}

void Effect::DestroyEff() {
  Stop();
  RemoveFromParent();
}

}  // namespace torvane
