#pragma once

#include "board/blasts.h"
#include "board/board_setup.h"
#include "board/cascade.h"
#include "board/chaser.h"
#include "board/destruction.h"
#include "board/effects.h"
#include "board/gravity.h"
#include "board/grid.h"
#include "board/hints.h"
#include "board/layers.h"
#include "board/matches.h"
#include "board/merges.h"
#include "board/reshuffle.h"
#include "board/super_bonus.h"
#include "board/swaps.h"
#include "board/swipe_input.h"

namespace torvane {

// The components of one board, through which they reach each other. Outside this folder, use Board.
//
// Work lists are walked from their last entry to their first, so what is added during a walk waits for the next frame.
struct BoardParts {
  explicit BoardParts(const BoardSetup& given) : setup(given) {}

  bool HasPendingWork() const { return swaps.IsPending() || merges.IsPending() || blasts.IsPending(); }

  const BoardSetup setup;
  BoardListener& listener = setup.listener;
  Tweens& tweens = setup.tweens;
  Random& random = setup.random;

  Layers layers{setup.atlas, tweens};
  Grid grid{setup, layers};
  Effects effects{setup, layers};
  Hints hints{*this};
  SwipeInput input{*this};
  Swaps swaps{*this};
  Matches matches{*this};
  Merges merges{*this};
  Destruction destruction{*this};
  Blasts blasts{*this};
  TypeChaser chaser{*this};
  Gravity gravity{*this};
  Cascade cascade{*this};
  Reshuffle reshuffle{*this};
  SuperBonus super_bonus{*this};
};

}  // namespace torvane
