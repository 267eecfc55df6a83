#pragma once

#include "engine/color.h"

namespace torvane {

// How an emitter's particles are born and how they change. Lengths are in units, times in seconds, angles in degrees
// clockwise from the right (-90 is up).
struct ParticleConfig {
  // Each particle draws its own value from `value` - `variance` to `value` + `variance`.
  struct Spread {
    double value = 0;
    double variance = 0;
  };

  double rate = 60;  // Particles a second.
  int max_particles = 200;
  Spread life{1, 0};
  double x_variance = 0;
  double y_variance = 0;
  Spread angle{0, 180};
  Spread speed;
  double gravity_x = 0;
  double gravity_y = 0;
  double start_size = 16;
  double end_size = 16;
  double size_variance = 0;  // Of the start size; the end size varies in proportion.
  Spread spin;               // Degrees a second.
  Color start_color;
  Color end_color;
  Blend blend = Blend::kNormal;
};

}  // namespace torvane
