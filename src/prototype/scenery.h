#pragma once

#include "engine/clip.h"
#include "engine/image.h"
#include "prototype/actor_world.h"

namespace torvane {

// A clip, or without one a picture, at a place in the world and behind all else in its container.
class Scenery {
 public:
  Ref<Clip> anim;
  Ref<Image> graph;
  const bool is_anim;
  int obj_x, obj_y;

 protected:
  Scenery(ActorWorld& world, Container& stager, Ref<Clip> clip, Ref<Image> picture, int x, int y);

  // Null once disposed of.
  Ref<DisplayObject> Body() const;
  void Show();
  void Hide();
  void Dispose();

  ActorWorld& world_;

 private:
  Container& stager_;
};

// Scenery that is shown for all its life.
class Deco : public Scenery {
 public:
  Deco(ActorWorld& world, Container& stager, Ref<Clip> clip, Ref<Image> picture, int x, int y);

  // `index` is its place in the world's `decos`.
  void DestroyDeco(int index);
};

// A parallax piece, hidden at first.
class Back : public Scenery {
 public:
  Back(ActorWorld& world, Container& stager, Ref<Clip> clip, Ref<Image> picture, int x, int y);

  void ShowBack();
  void HideBack();
  void DestroyBack();

  int true_x;
  int wide;
  bool is_shown = false;
};

}  // namespace torvane
