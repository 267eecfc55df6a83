/*
 * Plays one attack's clip with the tweens of its kind and holds the frame numbers that time the
 * hit. A kind's numbers and its animation stand together in one table entry, which the constructor
 * looks up by the traits.
 */
#include "prototype/shot.h"

#include <utility>

#include "shell/config.h"

namespace torvane {

struct Shot::Kind {
  int max_frame;
  int judge_frame;
  int ahead;  // Of the attacker,
  int above;  // and of its feet.
  void (Shot::*play)();
};

const Shot::Kind& Shot::KindOf(const ShotTraits& traits) {
  static constexpr Kind kSlash{18, 9, x_offset, 90, &Shot::PlaySlash};
  static constexpr Kind kBeam{36, 18, beam_x_offset, 125, &Shot::PlayBeam};
  static constexpr Kind kGroundWave{40, 7, 80, 0, &Shot::PlayGroundWave};
  // Tested first, so a ground attack stays one even if `is_beam` is set too.
  if (traits.is_ground) return kGroundWave;
  return traits.is_beam ? kBeam : kSlash;
}

// The traits base is initialised before the members, so Forward can already read `right`. A ground
// wave sent left from x = 300 gets `obj_x` 220.
Shot::Shot(const ActorWorld& world, Container& stager, Ref<Clip> clip, Vec2 at, const ShotTraits& traits)
    : ShotTraits(traits),
      body(std::move(clip)),
      obj_x(static_cast<int>(at.x) + Forward(KindOf(traits).ahead)),
      judge_frame(KindOf(traits).judge_frame),
      max_frame(KindOf(traits).max_frame) {
  if (!body) return;
  const Kind& kind = KindOf(traits);
  body->MoveTo({world.world_x + obj_x, at.y - kind.above});
  body->scale_x = Forward(1);
  // A reused clip still has the scale and alpha its last tweens left. This reset must precede the
  // kind's own setup, which may flatten it again.
  body->scale_y = body->alpha = 1;
  body->Play();
  (this->*kind.play)();
  stager.AddChild(body);
}

void Shot::Destroy() {
  if (!body) return;
  body->Stop();
  // Otherwise unfinished tweens would go on changing the clip in its next use.
  Config::tweens().Remove(*body);
  body->RemoveFromParent();
}

void Shot::PlaySlash() {
  // Held by its rear edge, so the stretch runs forward only.
  body->AnchorAt({0, 0.5});
  Config::tweens().To(*body, 0.3, {.alpha = 0.1, .scale_x = Forward(2), .scale_y = 2});
}

void Shot::PlayBeam() {
  Tweens& tweens = Config::tweens();
  body->SetPivot({0, 17});
  tweens.To(*body, 0.3, {.scale_x = Forward(90), .scale_y = 2});
  tweens.To(*body, 0.3, {.scale_y = 0}, {.delay = 0.3});
}

void Shot::PlayGroundWave() {
  Tweens& tweens = Config::tweens();
  body->AnchorAt({0.5, 1});
  body->scale_y = 0;
  tweens.To(*body, 0.67, {.x = body->x + Forward(distance)});
  tweens.To(*body, 0.22, {.scale_y = 1});
  // Up by 0.22 s, sinking from 0.44 s and flat at 0.66 s, just before the run ends.
  tweens.To(*body, 0.22, {.scale_y = 0}, {.delay = 0.44});
}

}  // namespace torvane
