#pragma once

#include "levels/plan.h"
#include "levels/play.h"
#include "shell/game_data.h"

namespace torvane {

// Returns the level with the limit and star marks under which the bot does as planned. A level with the score goal
// keeps its limit, and its first star makes it hard instead. Throws std::runtime_error when no reasonable limit will
// do.
//
// The bot pays no heed to the limit or the marks, so each is read off one batch of games played without it.
LevelData Tune(LevelData level, const PlaySetup& setup, Plan plan, int games);

}  // namespace torvane
