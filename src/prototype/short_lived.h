#pragma once

#include <vector>

#include "engine/clip.h"
#include "engine/container.h"
#include "engine/image.h"

namespace torvane {

class ActorWorld;

struct PieceSetup {
  int sp_x = 0;
  int sp_y = 0;
  int val = 1;
  Vec2 target{0, 320};
  int life = 30;
};

// A particle that is worth something and flies to a target.
class Piece : public Image {
 public:
  using Image::Image;

  static Ref<Piece> Create(Container& stager, const Region& texture, Vec2 at, const PieceSetup& setup = {});
  void DestroyPiece() { RemoveFromParent(); }

  double sp_x = 0, sp_y = 0;
  int val = 1;
  Vec2 P;                     // The target.
  int cnt = 0, cnt_max = 30;  // Its age and its life, in frames.
};

// A spark that appears near a point of the world, under the interface.
class Glow : public Image {
 public:
  using Image::Image;

  static Ref<Glow> Create(const Region& texture, ActorWorld& world, Vec2 at, double scale);
  void DestroyGlow() { RemoveFromParent(); }

  int obj_x = 0;
  double y_sp = 0, scale_sp = 0;
};

// A looping effect.
class Effect : public Clip {
 public:
  using Clip::Clip;

  static Ref<Effect> Create(Container& stager, std::vector<Region> textures, double fps, int life, Vec2 at);
  void DestroyEff();

  int cur_cnt = 0, max_cnt = 0;  // Its age and its life, in frames.
};

}  // namespace torvane
