/*
 * Wraps a clip or a picture so that decorations and background pieces are shown, hidden and
 * released in the same way. Deco shows itself on construction, while Back waits for ShowBack and
 * records its state in `is_shown`.
 */
#include "prototype/scenery.h"

#include <utility>

namespace torvane {

// A clip wins over a picture if both are given, and one of them must be there, as the body is
// moved at once. `anim` is initialised first, so the later members can test it.
Scenery::Scenery(ActorWorld& world, Container& stager, Ref<Clip> clip, Ref<Image> picture, int x, int y)
    : anim(std::move(clip)),
      graph(anim ? nullptr : std::move(picture)),
      is_anim(anim != nullptr),
      obj_x(x),
      obj_y(y),
      world_(world),
      stager_(stager) {
  Body()->MoveTo({world.world_x + x, y});
}

Ref<DisplayObject> Scenery::Body() const {
  // `is_anim` is fixed at construction, so after Dispose this returns whichever pointer was
  // cleared, which is null.
  if (is_anim) return anim;
  return graph;
}

void Scenery::Show() {
  if (anim) anim->Play();
  stager_.AddChildAt(Body(), 0);
}

void Scenery::Hide() {
  if (anim) anim->Stop();
  // The null test lets Hide run again after Dispose.
  if (const auto body = Body()) body->RemoveFromParent();
}

void Scenery::Dispose() {
  Hide();
  anim = nullptr;
  graph = nullptr;
}

Deco::Deco(ActorWorld& world, Container& stager, Ref<Clip> clip, Ref<Image> picture, int x, int y)
    : Scenery(world, stager, std::move(clip), std::move(picture), x, y) {
  Show();
}

void Deco::DestroyDeco(int index) {
  Dispose();
  world_.RemoveFromDecos(index);
}

Back::Back(ActorWorld& world, Container& stager, Ref<Clip> clip, Ref<Image> picture, int x, int y)
    : Scenery(world, stager, std::move(clip), std::move(picture), x, y),
      true_x(x),
      wide(static_cast<int>(Body()->Width())) {}

void Back::ShowBack() {
  Show();
  is_shown = true;
}

void Back::HideBack() {
  Hide();
  is_shown = false;
}

void Back::DestroyBack() {
  Dispose();
  is_shown = false;
}

}  // namespace torvane
