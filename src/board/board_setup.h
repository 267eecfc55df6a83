#pragma once

#include <memory>

#include "board/board_listener.h"
#include "engine/atlas.h"
#include "engine/bitmap_font.h"
#include "engine/container.h"
#include "engine/random.h"
#include "engine/tweens.h"
#include "shell/level_data.h"

namespace torvane {

// Everything a board uses from outside itself. What is given by reference must outlive the board.
struct BoardSetup {
  const LevelData& level;
  BoardListener& listener;
  Tweens& tweens;
  Random& random;
  Container& screen;  // The level screen, unscaled. The super bonus adds its title and lights on top of it.
  const Atlas& atlas;
  const Atlas& common_atlas;
  std::shared_ptr<const BitmapFont> font;
  int cell_bonus = 0;   // Points for a destroyed cell,
  int unite_bonus = 0;  // and for each cell of a merge.
  int move_dist = 30;   // A drag longer than this, in stage units, is a swipe; so is one of most of a cell.
};

}  // namespace torvane
