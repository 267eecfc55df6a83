#pragma once

#include <string_view>

#include "engine/geometry.h"

namespace torvane {

class DisplayObject;

enum class TouchPhase { kBegan, kMoved, kEnded };

// One event of one finger, in stage units.
struct Touch {
  // The name of the target (0), its parent (1), its grandparent (2) and so on; empty past the stage.
  std::string_view Name(int generations_up = 0) const;

  // Whether the target is `object` or lies inside it.
  bool IsOn(const DisplayObject& object) const;

  int id = 0;
  TouchPhase phase = TouchPhase::kBegan;
  Vec2 position;
  Vec2 previous;  // Where the finger's last event was.
  // What the finger came down on, alive until the listener returns. It is the root when the finger hit nothing or its
  // target has since left the stage.
  DisplayObject* target = nullptr;
};

}  // namespace torvane
