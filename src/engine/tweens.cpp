/*
 * Keeps tweens and delayed calls in one list and advances them by whole steps. A delayed call is a
 * tween without object or tracks, whose end runs its completion. Each entry lives as long as its
 * `life`: the object's tween lifetime for a tween, the owner for a delayed call. Step advances the
 * live entries, completes the finished ones and only then removes the dead, so indexes hold
 * throughout the loop.
 */
#include "engine/tweens.h"

#include <algorithm>
#include <span>
#include <utility>

#include "engine/frame_clock.h"

namespace torvane {

void Tweens::Added::Then(Owner owner, std::function<void()> completion) && {
  Tween& tween = tweens_.tweens_[index_];
  tween.completion_owner = std::move(owner);
  tween.completion = std::move(completion);
}

void Tweens::Added::ThenRemove() && {
  DisplayObject* object = tweens_.tweens_[index_].object;
  // The object is its own completion owner, so the bare pointer is used only while it is alive.
  Added(*this).Then(*object, [object] { object->RemoveFromParent(); });
}

Tweens::Added Tweens::To(DisplayObject& object, double seconds, const TweenGoal& goal, const TweenOptions& options) {
  Tween& tween = Schedule(&object, object.tweens_lifetime_, seconds, options);
  const auto track = [&tween](double& value, const std::optional<double>& to) {
    if (to) tween.AddTrack(value, *to);
  };
  track(object.x, goal.x);
  track(object.y, goal.y);
  track(object.alpha, goal.alpha);
  // A goal for one axis beats the common one: {.scale = 2, .scale_x = 1} takes x to 1 and y to 2.
  // At most six tracks arise here, as many as a tween can hold.
  track(object.scale_x, goal.scale_x ? goal.scale_x : goal.scale);
  track(object.scale_y, goal.scale_y ? goal.scale_y : goal.scale);
  track(object.rotation, goal.rotation);
  return {*this, tweens_.size() - 1};
}

void Tweens::After(double seconds, Owner owner, std::function<void()> callback) {
  Schedule(nullptr, owner, seconds, {});
  Added(*this, tweens_.size() - 1).Then(std::move(owner), std::move(callback));
}

bool Tweens::IsTweening(const DisplayObject& object) const {
  // Dead entries stay listed until the end of a step, so a matching address alone proves nothing.
  return std::ranges::any_of(tweens_,
                             [&](const Tween& tween) { return tween.object == &object && tween.life.IsAlive(); });
}

int Tweens::Count() const { return static_cast<int>(std::ranges::count_if(tweens_, &Owner::IsAlive, &Tween::life)); }

void Tweens::Step() {
  // By index, because a completion may add tweens and so move the list.
  const std::size_t due = tweens_.size();
  for (std::size_t i = 0; i < due; ++i) {
    if (Tween& tween = tweens_[i]; tween.life.IsAlive() && tween.Advance()) Complete(tween);
  }
  std::erase_if(tweens_, [](const Tween& tween) { return !tween.life.IsAlive(); });
}

Tweens::Tween& Tweens::Schedule(DisplayObject* object, Owner life, double seconds, const TweenOptions& options) {
  // At least one step per run, so zero seconds reach the goal in the first step and Advance never
  // divides by zero.
  return tweens_.emplace_back(Tween{.life = std::move(life),
                                    .object = object,
                                    .step = -StepsIn(options.delay),
                                    .run_steps = std::max(1, StepsIn(seconds)),
                                    .options = options});
}

void Tweens::Complete(Tween& tween) {
  // Ended before the completion runs, so IsTweening no longer counts this tween there.
  tween.life = {};
  if (!tween.completion || !tween.completion_owner.IsAlive()) return;
  const Ref<DisplayObject> at_hand = tween.object ? tween.object->weak_from_this().lock() : nullptr;
  // The completion is moved out first, because it may add tweens and so move the list; `tween`
  // must not be touched afterwards. `at_hand` keeps the object alive until the call returns.
  dispatcher_.Run(std::exchange(tween.completion, nullptr));
}

bool Tweens::Tween::Advance() {
  const std::int64_t done = step++;
  if (done < 0) return false;

  const std::int64_t run = done / run_steps;
  // With four steps a run, `done` from 0 to 3 gives 0.25, 0.5, 0.75 and 1.
  const double time = static_cast<double>(done % run_steps + 1) / run_steps;
  const bool backwards = options.reverse && run % 2 == 1;
  const double progress = Eased(options.ease, backwards ? 1 - time : time);
  for (Track& track : std::span(tracks).first(track_count)) {
    // Read once, so repeated runs all start from the same value.
    if (done == 0) track.from = *track.value;
    *track.value = progress == 1 ? track.to : track.from + (track.to - track.from) * progress;
  }
  // With kForever, `repeat` is 0, which run + 1 never equals.
  return time == 1 && run + 1 == options.repeat;
}

}  // namespace torvane
