#pragma once

#include <cstdint>
#include <vector>

#include "shell/game_data.h"
#include "support/bot.h"

namespace torvane {

// What a game depends on besides its level.
struct PlaySetup {
  // For the level of that global number.
  static PlaySetup Of(const GameData& data, int number);

  GameData::ScoreBonus score_bonus;
  std::vector<BotSwipe> opening;  // The swipes that the level's tutorial dictates, up to its first booster.
};

// How one game of the bot went.
struct GameRecord {
  bool won = false;
  int stars = 0;  // None unless won.
  int score = 0;
  int score_before_bonus = 0;
  int limit_needed = 1;              // The fewest moves or seconds with which the game would have got this far.
  std::vector<double> move_seconds;  // From each swipe until the board was at rest or the level won.
};

// The bot plays a level `games` times, on the seeds from `first_seed` up, without boosters and taking about two seconds
// over each move. Safe to call from several threads at once.
std::vector<GameRecord> PlayLevel(const LevelData& level, const PlaySetup& setup, std::uint64_t first_seed, int games);

}  // namespace torvane
