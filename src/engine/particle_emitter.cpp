/*
 * Runs a particle effect in fixed steps and draws it from formulas of each particle's age. Animate
 * moves the clock, removes the dead and calls Emit, which stores the random values of a birth.
 * Draw changes nothing and works out place, size, turn and colour from those values and now_.
 */
#include "engine/particle_emitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/draw_list.h"
#include "engine/frame_clock.h"
#include "engine/stage.h"

namespace torvane {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

Vec2 Direction(double radians) { return {std::cos(radians), std::sin(radians)}; }

Color Mix(Color from, Color to, float share) {
  const auto mix = [share](float a, float b) { return a + (b - a) * share; };
  return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

}  // namespace

ParticleEmitter::ParticleEmitter(const ParticleConfig& config, Region region)
    : config_(config), region_(std::move(region)) {
  particles_.reserve(config_.max_particles);
  touchable = false;
}

void ParticleEmitter::Start() { steps_left_ = -1; }

void ParticleEmitter::Start(double seconds) { steps_left_ = StepsIn(seconds); }

void ParticleEmitter::Animate() {
  now_ += kStepSeconds;
  // The dead go first, so their places under max_particles are free for births in the same step.
  std::erase_if(particles_, [this](const Particle& particle) { return particle.dies_at <= now_; });
  if (!IsEmitting()) return;

  // The step that counts down to 0 still emits, so Start(0.5) gives 30 emitting steps. A negative
  // count stays as it is and never runs out.
  if (steps_left_ > 0) --steps_left_;
  // Fractions carry over: a rate of 90 adds 1.5 a step, giving one birth and two in turn. Births
  // that find no room are used up too, so they do not pile up and burst out later.
  for (births_due_ += config_.rate / kStepsPerSecond; births_due_ >= 1; --births_due_) {
    if (ParticleCount() < config_.max_particles) Emit();
  }
}

void ParticleEmitter::Emit() {
  Random& random = GetStage()->particle_random();
  const auto draw = [&random](ParticleConfig::Spread spread) {
    return random.Between(spread.value - spread.variance, spread.value + spread.variance);
  };
  // Relative to the start size, so that one factor serves both ends: size 16 with variance 4 gives
  // factors from 0.75 to 1.25.
  const double size_spread = config_.start_size > 0 ? config_.size_variance / config_.start_size : 0;
  // A life is at least one step long, which keeps the division in Draw away from zero.
  particles_.push_back({
      .born_at = now_,
      .dies_at = now_ + std::max(draw(config_.life), kStepSeconds),
      .origin = {draw({emitter_x, config_.x_variance}), draw({emitter_y, config_.y_variance})},
      .angle = draw(config_.angle) * kRadiansPerDegree,
      .speed = draw(config_.speed),
      .size_factor = std::max(0.0, draw({1, size_spread})),
      .spin = draw(config_.spin) * kRadiansPerDegree,
  });
}

void ParticleEmitter::Draw(DrawList& list, const DrawState& state) const {
  constexpr Rect kUnitSquare{-0.5, -0.5, 1, 1};
  const Vec2 gravity{config_.gravity_x, config_.gravity_y};
  DrawState placed = state;
  for (const Particle& particle : particles_) {
    const double age = now_ - particle.born_at;
    // Stays below 1, as Animate has removed each particle whose dies_at has come.
    const double spent = age / (particle.dies_at - particle.born_at);
    const Vec2 at = particle.origin + Direction(particle.angle) * (particle.speed * age) + gravity * (age * age / 2);
    const double size = std::lerp(config_.start_size, config_.end_size, spent) * particle.size_factor;
    const Vec2 across = Direction(particle.spin * age) * size;
    placed.to_stage = state.to_stage * Transform{across, {-across.y, across.x}, at};
    list.Add(placed, kUnitSquare, region_, DrawList::kWholeRegion,
             Mix(config_.start_color, config_.end_color, static_cast<float>(spent)), config_.blend);
  }
}

}  // namespace torvane
