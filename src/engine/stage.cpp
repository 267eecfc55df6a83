/*
 * Runs the display tree once a step and spreads touches through it. Step moves the tweens first,
 * then the animated objects, and tells the frame listeners last, so these see the values of the
 * present step. HandleTouch remembers what each finger came down on, and Bubble carries every
 * later event of that finger to the same target, up through its ancestors and finally to the
 * stage. Listeners run through the dispatcher and may change the tree, so targets are held weakly
 * and looked up again before use.
 */
#include "engine/stage.h"

#include <algorithm>
#include <utility>

#include "engine/draw_list.h"
#include "engine/particle_emitter.h"

namespace torvane {

Stage::Stage(Vec2 size, std::uint64_t particle_seed, Dispatcher* shared)
    : size(size), dispatcher_(shared ? *shared : own_dispatcher_), particle_random_(particle_seed) {
  // The stage counts as being on itself, which Bubble's check needs when it notifies the stage's
  // own listeners.
  stage_ = this;
  root_ = Add<Container>();
}

// The tree goes first, while its destructors can still reach the tweens.
Stage::~Stage() {
  root_->RemoveChildren();
  RemoveChildren();
}

ListenerHandle Stage::OnFrame(Owner owner, std::function<void()> listener) {
  return frame_listeners_.Add(std::move(owner), std::move(listener));
}

void Stage::Step() {
  tweens_.Step();
  for (DisplayObject* object : animated_) object->Animate();
  frame_listeners_.Notify([this](const auto& listener) { dispatcher_.Run(listener); });
}

void Stage::HandleTouch(int id, TouchPhase phase, Vec2 position) {
  if (phase == TouchPhase::kBegan) {
    DisplayObject* hit = HitTest(position);
    // A second kBegan with the same id replaces the old entry, so an id is never listed twice.
    std::erase_if(fingers_, [id](const Finger& finger) { return finger.id == id; });
    fingers_.push_back({id, position, (hit ? hit : root_.get())->weak_from_this()});
  }
  const auto found = std::ranges::find(fingers_, id, &Finger::id);
  // A move or an end without a kBegan before it is dropped.
  if (found == fingers_.end()) return;

  const Finger before = *found;
  found->position = position;
  // The finger goes before the listeners run, so in kEnded it no longer counts for IsHeld. Erasing
  // invalidates `found`, hence the copy in `before`.
  if (phase == TouchPhase::kEnded) fingers_.erase(found);
  Bubble({.id = id, .phase = phase, .position = position, .previous = before.position}, before.target);
}

bool Stage::IsHeld(const DisplayObject& object) const {
  return std::ranges::any_of(fingers_, [&](const Finger& finger) {
    return finger.target.lock().get() == &object && object.StageBounds().Contains(finger.position);
  });
}

DisplayObject* Stage::TargetOrRoot(const std::weak_ptr<DisplayObject>& target) const {
  const Ref<DisplayObject> object = target.lock();
  return object && object->stage_ == this ? object.get() : root_.get();
}

void Stage::Bubble(Touch touch, const std::weak_ptr<DisplayObject>& target) {
  const auto notify = [&](DisplayObject& object) {
    object.touch_listeners_.Notify([&](const auto& listener) {
      // Looked up for each listener, as the one before may have taken the target off the stage.
      touch.target = TargetOrRoot(target);
      if (object.stage_ == this) dispatcher_.Run(listener, touch);
    });
  };

  // The path is fixed beforehand but held weakly: what one listener removes is gone for the next.
  auto path = std::move(spare_path_);
  for (DisplayObject* object = TargetOrRoot(target); object != this; object = object->parent_) {
    path.push_back(object->weak_from_this());
  }
  for (const auto& stop : path) {
    if (const Ref<DisplayObject> object = stop.lock()) notify(*object);
  }
  notify(*this);
  path.clear();
  // Handing the emptied vector back keeps its memory for the next event. A touch handled inside a
  // listener finds the spare one empty and builds its own path.
  spare_path_ = std::move(path);
}

void Stage::Render(DrawList& list) const {
  list.Reset(size);
  Draw(list, {});
}

Stage::Census Stage::TakeCensus() const {
  Census census{.tweens = tweens_.Count(),
                .frame_listeners = frame_listeners_.Count(),
                .touch_listeners = touch_listeners_.Count()};
  ForEachDescendant([&census](const DisplayObject& object) {
    ++census.objects;
    census.touch_listeners += object.touch_listeners_.Count();
    census.emitters += dynamic_cast<const ParticleEmitter*>(&object) != nullptr;
  });
  return census;
}

}  // namespace torvane
