/*
 * Drives a fighter's clips, speed and damage from its state flags. Actions set flags and call
 * ChangeAnim, where being stunned outranks being in the air, which outranks standing on the
 * ground. A switch goes through CloseAnim and then RunAnim, in that order, because the first
 * records the depth at which the second inserts the new clip.
 */
#include "prototype/char.h"

#include <utility>

#include "shell/config.h"

namespace torvane {
namespace {

constexpr double kGroundY = 500;
constexpr double kTakeOffSpeed = -52;
constexpr double kExpHeight = 40;

}  // namespace

Char::Char(ActorWorld& world, Container& stager, Clips clips, Vec2 at, Vec2 offset, const CharTraits& traits)
    : CharTraits(traits), anim(std::move(clips)), obj_x(at.x), world_(world), stager_(stager) {
  for (const auto& entry : anim) entry.second->SetPivot(offset);
  clip().MoveTo(at);
  RecallChar();
}

void Char::Kick() {
  if (is_melee || is_shoot) return;
  is_melee = true;
  ChangeAnim();
}

void Char::Go(bool to_the_right) {
  const bool turned = std::exchange(right, to_the_right) != to_the_right;
  sp = WalkingSpeed();
  is_idle = false;
  // Going on in the same direction leaves a walk clip running instead of restarting it.
  if (turned || cur_anim != Anim::kWalk) ChangeAnim();
}

void Char::BecomeIdle() {
  sp = 0;
  is_idle = true;
  ChangeAnim();
}

void Char::ChangeAnim() {
  if (is_stunned) {
    SwitchTo(Anim::kStunned);
  } else if (is_jump) {
    ChangeInAir();
  } else {
    ChangeOnGround();
  }
  clip().scale_x = right ? 1 : -1;
}

void Char::ChangeOnGround() {
  if (is_melee) return SwitchTo(Anim::kMelee);
  if (is_shoot) return SwitchTo(Anim::kShoot);
  SwitchTo(is_idle ? Anim::kIdle : Anim::kWalk);
  sp = is_idle ? 0 : WalkingSpeed();
}

void Char::ChangeInAir() {
  const bool attacking = is_melee || is_shoot;
  // Already in the jump clip, so only the speed follows a change of direction.
  if (!attacking && cur_anim == Anim::kJump) {
    sp = WalkingSpeed();
    return;
  }
  const Anim attack = is_melee ? Anim::kAirMelee : Anim::kAirShoot;
  SwitchTo(attacking ? attack : Anim::kJump);
  // Only a fighter still on the ground takes off; switching to an attack in mid-air keeps its
  // vertical speed.
  if (obj_y == kGroundY) v_speed = kTakeOffSpeed;
}

void Char::SwitchTo(Anim next) {
  CloseAnim();
  RunAnim(next);
}

void Char::CloseAnim() {
  // Has to be read before RememberChar takes the clip out of the container.
  my_index = stager_.IndexOf(clip());
  clip().alpha = 1;
  RememberChar();
}

void Char::RunAnim(Anim next) {
  cur_anim = next;
  clip().Play();
  clip().MoveTo({world_.world_x + obj_x, obj_y});
  stager_.AddChildAt(anim.at(cur_anim), my_index);
}

void Char::Damage(int amount, int index, bool to_the_right) {
  hp_cur -= amount;
  if (hp_cur <= 0) {
    world_.CreateExp(bonus_death, static_cast<int>(clip().x), static_cast<int>(clip().y - kExpHeight));
    ++world_.fallen;
    DestroyChar(index);  // Last, as it may free the fighter.
  } else if (stun) {
    KnockBack(to_the_right);
  } else {
    fired = true;
    fire_cnt = 0;
  }
}

void Char::KnockBack(bool to_the_right) {
  is_stunned = is_jump = true;
  stun_cur = 0;
  sp = Config::random.Between(3, 7) * (to_the_right ? 1 : -1);
  // Negative is upwards, as in kTakeOffSpeed. The stunned branch of ChangeAnim leaves this speed
  // alone.
  v_speed = -Config::random.Between(5, 25);
  ChangeAnim();
}

void Char::DestroyChar(int index, bool erase) {
  // Comes before the clearing, because clip() looks the current clip up in anim.
  RememberChar();
  if (erase) anim.clear();
  world_.RemoveFromMass(index);
}

void Char::RememberChar() {
  clip().Stop();
  clip().RemoveFromParent();
}

void Char::RecallChar() {
  clip().Play();
  stager_.AddChild(anim.at(cur_anim));
}

}  // namespace torvane
