#pragma once

#include "engine/touch.h"

namespace torvane {

// What the platform's loop drives. The first calls are always Resize and then Activate; after that Activate and
// Deactivate alternate, and nothing is stepped, drawn or touched while deactivated.
class Application {
 public:
  virtual ~Application() = default;

  virtual void Resize(int width, int height) = 0;  // Pixels.
  virtual void Activate() = 0;
  virtual void Deactivate() = 0;
  // A finger, or the mouse as one finger, at a position in pixels. Every touch that began also ends.
  virtual void Touch(int finger, TouchPhase phase, float x, float y) = 0;
  // Advances the game by one sixtieth of a second.
  virtual void Step() = 0;
  virtual void Draw() = 0;
  // The last call, preceded by Deactivate.
  virtual void Quit() = 0;
};

}  // namespace torvane
