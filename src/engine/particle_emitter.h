#pragma once

#include <vector>

#include "engine/display_object.h"
#include "engine/particle_config.h"
#include "engine/texture.h"

namespace torvane {

// Emits particles at (emitter_x, emitter_y) of its own space; moving that point leaves those already born where they
// are. It starts idle, runs only while on a stage, has no bounds and takes no touches.
class ParticleEmitter : public DisplayObject {
 public:
  ParticleEmitter(const ParticleConfig& config, Region region);

  // Emits until stopped, or for so many seconds.
  void Start();
  void Start(double seconds);
  // Moves the emission point and emits there for so many seconds.
  void Burst(Vec2 at, double seconds) { MoveEmitterTo(at), Start(seconds); }
  // Lets the live particles run their course.
  void Stop() { steps_left_ = 0; }
  void StopAndClear() { Stop(), particles_.clear(); }

  Vec2 EmitterPosition() const { return {emitter_x, emitter_y}; }
  void MoveEmitterTo(Vec2 at) { emitter_x = at.x, emitter_y = at.y; }

  bool IsEmitting() const { return steps_left_ != 0; }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }

  // To tween one: `tweens.To(trail, 1.5, &ParticleEmitter::emitter_x, 120)`.
  double emitter_x = 0;
  double emitter_y = 0;

 protected:
  std::optional<Rect> Extent(const Transform&) const override { return std::nullopt; }
  void Draw(DrawList& list, const DrawState& state) const override;
  bool IsAnimated() const override { return true; }
  void Animate() override;

 private:
  // Only the birth is stored. The flight is a function of the age, so a step that is not drawn costs next to nothing.
  struct Particle {
    double born_at;
    double dies_at;
    Vec2 origin;
    double angle;
    double speed;
    double size_factor;
    double spin;
  };

  void Emit();

  ParticleConfig config_;
  Region region_;
  std::vector<Particle> particles_;
  double now_ = 0;
  double births_due_ = 0;
  int steps_left_ = 0;  // Negative without end.
};

}  // namespace torvane
