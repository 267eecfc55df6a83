#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/container.h"
#include "engine/random.h"
#include "engine/tweens.h"

namespace torvane {

// The top of the display tree and the clock of everything in it. Stepping and drawing are separate, so a game can run
// without ever being drawn.
class Stage final : public Container {
 public:
  // Objects that leave the stage during a callback are freed when it returns, so a callback may close its own screen.
  // That also holds for callbacks from elsewhere, such as network answers, when they run through `shared`.
  explicit Stage(Vec2 size = {1176, 640}, std::uint64_t particle_seed = 0, Dispatcher* shared = nullptr);
  ~Stage() override;

  // The stage's one child, which holds everything else.
  Container& root() const { return *root_; }
  Tweens& tweens() { return tweens_; }
  Random& particle_random() { return particle_random_; }

  // Calls back once a step, in the order added.
  ListenerHandle OnFrame(Owner owner, std::function<void()> listener);

  // One sixtieth of a second: tweens and delayed calls, then clips and particles, then the frame listeners.
  void Step();

  // Delivers a finger's event, in stage units, to its target and then to each of the target's ancestors.
  void HandleTouch(int id, TouchPhase phase, Vec2 position);

  // Whether a finger that came down on the object is still over it.
  bool IsHeld(const DisplayObject& object) const;

  // Replaces the contents of `list` with the present frame.
  void Render(DrawList& list) const;

  // Holds an object until the running callback returns, as if it had left the display tree.
  void FreeAfterDispatch(std::shared_ptr<const void> object) { dispatcher_.FreeLater(std::move(object)); }

  // What is alive on the stage, for finding leaks.
  struct Census {
    int objects = 0;
    int tweens = 0;
    int frame_listeners = 0;
    int touch_listeners = 0;
    int emitters = 0;

    friend bool operator==(const Census&, const Census&) = default;
  };
  Census TakeCensus() const;

  // The visible area, in units.
  Vec2 size;

 private:
  friend class DisplayObject;

  struct Finger {
    int id;
    Vec2 position;
    std::weak_ptr<DisplayObject> target;
  };

  DisplayObject* TargetOrRoot(const std::weak_ptr<DisplayObject>& target) const;
  void Bubble(Touch touch, const std::weak_ptr<DisplayObject>& target);

  Dispatcher own_dispatcher_;
  Dispatcher& dispatcher_;
  Tweens tweens_{dispatcher_};
  Listeners<> frame_listeners_;
  std::vector<DisplayObject*> animated_;
  std::vector<Finger> fingers_;
  std::vector<std::weak_ptr<DisplayObject>> spare_path_;
  Random particle_random_;
  Ref<Container> root_;
};

}  // namespace torvane
