#pragma once

#include <string>
#include <vector>

#include "shell/booster_id.h"

namespace torvane {

enum class TutorMove { kClick, kLeft, kRight, kUp, kDown };

// A cell that a step lets the player touch, and the tap or swipe on it that ends the step.
struct TutorCell {
  int row = 0;
  int column = 0;
  TutorMove move = TutorMove::kClick;
};

// What a hole's position and size are measured against: the board, the left panel or the booster column.
enum class DarkMode { kCenter, kLeft, kRight };

// The lit hole in the dimmed screen. Here and below, `vert_` marks the position in portrait.
struct TutorDark {
  DarkMode mode = DarkMode::kCenter;
  int x = 0;
  int y = 0;
  int vert_x = 0;
  int vert_y = 0;
  int width = 0;
  int height = 0;
};

enum class PointerPos { kLeft, kUp, kDown, kRight };

// An arrow, placed from the hole's top-left corner.
struct TutorPointer {
  int x = 0;
  int y = 0;
  PointerPos pos = PointerPos::kRight;
};

// The mascot's speech. It walks in from a point on the stage to a place measured from the hole's top-left corner.
struct TutorMessage {
  std::string mes;
  bool mascot_on_left = false;
  int start_x = 0;
  int start_y = 0;
  int x = 0;
  int y = 0;
  int vert_x = 0;
  int vert_y = 0;
  double tween_time = 0;
};

// One step. Any of its cells, its boosters or, if `mascot`, a tap on the mascot ends it.
struct TutorStep {
  std::vector<TutorCell> cells;
  std::vector<BoosterId> boosters;
  bool mascot = false;
  TutorDark dark;
  std::vector<TutorPointer> pointers;
  TutorMessage message;
};

// The script for one level; `map` and `lev` count from 0. It has at least one step.
struct TutorialData {
  int map = 0;
  int lev = 0;
  std::vector<TutorStep> steps;
};

}  // namespace torvane
