#pragma once

#include "engine/clip.h"
#include "prototype/actor_world.h"

namespace torvane {

// With neither `is_beam` nor `is_ground`, the attack is a slash.
struct ShotTraits {
  bool is_shot = true;
  bool right = true;
  bool is_beam = false;
  int dmg = 0;
  bool from_hero = true;
  bool is_ground = false;
  int distance = 1;  // How far a ground wave runs.
};

// An attack's effect, which starts playing at once. Without a clip it shows nothing and only keeps its timing.
class Shot : public ShotTraits {
 public:
  Shot(const ActorWorld& world, Container& stager, Ref<Clip> clip = nullptr, Vec2 at = {},
       const ShotTraits& traits = {});

  // The clip can be used again.
  void Destroy();

  static constexpr int x_offset = 0, beam_x_offset = 50;

  const Ref<Clip> body;
  int obj_x;
  int cur_frame = 1;
  int judge_frame;  // The frame on which the hit is judged.
  int max_frame;

 private:
  struct Kind;
  static const Kind& KindOf(const ShotTraits& traits);

  void PlaySlash();
  void PlayBeam();
  void PlayGroundWave();
  int Forward(int length) const { return right ? length : -length; }
};

}  // namespace torvane
