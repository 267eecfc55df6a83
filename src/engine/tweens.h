#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/dispatcher.h"
#include "engine/display_object.h"
#include "engine/easing.h"

namespace torvane {

// Where a tween takes its object. Name the properties in this order.
struct TweenGoal {
  std::optional<double> x, y, alpha, scale, scale_x, scale_y, rotation;
};

inline constexpr int kForever = 0;

struct TweenOptions {
  Number delay = 0;  // Seconds, before the first run only.
  Ease ease = Ease::kLinear;
  int repeat = 1;        // Runs in all, or kForever.
  bool reverse = false;  // Every second run goes backwards.
};

// The scheduler of tweens and delayed calls, advanced once a step:
//
//   tweens.To(*gem, 0.3, {.alpha = 0, .scale = 2}, {.delay = 0.5, .ease = Ease::kOut}).Then(*this, [this] { ... });
//
// A tween reads its start values when its delay ends, and sets its end values exactly before its completion runs.
// Tweens advance in the order added, so the later one wins a shared property; one added during a step first moves in
// the next. A tween does not keep its object alive: it ends with it, and its completion is dropped.
class Tweens {
 public:
  // The tween just added; use it in the same expression.
  class Added {
   public:
    // Runs `completion` at the end, if `owner` is still alive.
    void Then(Owner owner, std::function<void()> completion) &&;
    // Takes the object out of the display tree at the end.
    void ThenRemove() &&;

   private:
    friend class Tweens;
    Added(Tweens& tweens, std::size_t index) : tweens_(tweens), index_(index) {}

    Tweens& tweens_;
    std::size_t index_;
  };

  explicit Tweens(Dispatcher& dispatcher) : dispatcher_(dispatcher) {}

  Added To(DisplayObject& object, double seconds, const TweenGoal& goal, const TweenOptions& options = {});

  // Tweens any other number of an object, such as &Clip::frame.
  template <std::derived_from<DisplayObject> T>
  Added To(std::type_identity_t<T>& object, double seconds, double T::*field, double goal,
           const TweenOptions& options = {}) {
    Schedule(&object, object.tweens_lifetime_, seconds, options).AddTrack(object.*field, goal);
    return {*this, tweens_.size() - 1};
  }

  // Calls back after so many seconds, in the next step at the earliest.
  void After(double seconds, Owner owner, std::function<void()> callback);

  // Ends the object's tweens where they stand and drops their completions.
  void Remove(DisplayObject& object) { object.tweens_lifetime_.Renew(); }

  bool IsTweening(const DisplayObject& object) const;
  // Live tweens and delayed calls.
  int Count() const;

  void Step();

 private:
  struct Track {
    double* value;
    double from;
    double to;
  };

  struct Tween {
    void AddTrack(double& value, double to) { tracks[track_count++] = {&value, 0, to}; }
    // Moves one step on and says whether that was the last.
    bool Advance();

    Owner life;
    DisplayObject* object = nullptr;
    std::int64_t step = 0;  // Negative during the delay.
    int run_steps = 1;
    TweenOptions options;
    std::size_t track_count = 0;
    std::array<Track, 6> tracks{};
    Owner completion_owner;
    std::function<void()> completion;
  };

  Tween& Schedule(DisplayObject* object, Owner life, double seconds, const TweenOptions& options);
  void Complete(Tween& tween);

  Dispatcher& dispatcher_;
  std::vector<Tween> tweens_;
};

}  // namespace torvane
