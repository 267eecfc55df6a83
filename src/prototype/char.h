#pragma once

#include <map>
#include <string>

#include "engine/clip.h"
#include "prototype/actor_world.h"

namespace torvane {

// What tells one kind of fighter from another.
struct CharTraits {
  int hp_max = 100;
  int dmg = 50;
  int hp_cur = 100;
  int vision = 100;
  int range = 100;
  int bonus_death = 1;
  int shot_dmg = 1;
  int sp_mod = 10;     // Walking speed.
  int max_frame = 10;  // A melee's length,
  int slap_frame = 5;  // and the frame on which it hits.
  bool stun = true;    // Can be stunned.
  int decide_base = 15;
  int patr = 40;
  int foll = 80;
  int agr = 30;
};

// A fighter. It shows one of eight clips, which ChangeAnim picks from its flags.
class Char : public CharTraits {
 public:
  enum class Anim { kWalk, kIdle, kJump, kMelee, kAirMelee, kShoot, kAirShoot, kStunned };
  using Clips = std::map<Anim, Ref<Clip>>;

  // Takes a clip for every Anim; `offset` becomes the pivot of each.
  Char(ActorWorld& world, Container& stager, Clips clips, Vec2 at, Vec2 offset = {}, const CharTraits& traits = {});

  void Kick();
  void GoRight() { Go(true); }
  void GoLeft() { Go(false); }
  void BecomeIdle();

  void ChangeAnim();
  void CloseAnim();
  void RunAnim(Anim next);

  // `index` is the fighter's place in the world's `mass`, which it leaves when it falls or is destroyed.
  void Damage(int amount, int index, bool to_the_right);
  void DestroyChar(int index, bool erase = false);

  // Take the fighter off the display and bring it back.
  void RememberChar();
  void RecallChar();

  Clip& clip() const { return *anim.at(cur_anim); }

  Clips anim;
  Anim cur_anim = Anim::kIdle;
  int my_index = 0;  // The current clip's place in the container.
  std::string type = "walker";

  bool right = true;
  bool is_idle = true;
  bool is_jump = true;  // In the air.
  bool is_melee = false, is_shoot = false, is_stunned = false;
  bool notice = false, fired = false, is_hero = false, grnd_beat = false;

  double obj_x = 0, obj_y = 0;
  double sp = 0, v_speed = -54;
  int dir = -1;
  int under_btn = 0;

  // Counters of frames.
  int cur_frame = 1;
  int cur_shoot_frame = 1, max_shoot_frame = 30, shoot_slap_frame = 18;
  int fire_cnt = 30, fire_max = 30;
  int stun_cur = 15, stun_max = 15;
  int decide = 0, decide_max = decide_base;

 private:
  void Go(bool to_the_right);
  void ChangeOnGround();
  void ChangeInAir();
  void SwitchTo(Anim next);
  void KnockBack(bool to_the_right);
  double WalkingSpeed() const { return right ? sp_mod : -sp_mod; }

  ActorWorld& world_;
  Container& stager_;
};

}  // namespace torvane
