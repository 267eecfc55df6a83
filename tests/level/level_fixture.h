#pragma once

#include <optional>

#include <gmock/gmock.h>

#include "board/board.h"
#include "shell/booster_stock.h"
#include "shell/game.h"
#include "support/level_play.h"

namespace torvane {

// Plays level 40, where no booster is locked, replaced by `level`: at first a plain full board that is hard to win. Its
// top rows are fixed, and swiping kMatch up makes a line of three reds there.
class LevelTest : public testing::Test {
 protected:
  static constexpr int kNumber = 40;
  static constexpr Cell kMatch{1, 1};
  static constexpr int kNever = 1'000'000;

  LevelTest();

  // Up to the start window.
  void Open(int number = kNumber);
  // Up to the board at rest.
  void Play(int number = kNumber);
  void Match();
  void SwipeInVain();
  // Plays a level of one move and loses it.
  void Lose();
  // Through the settings window.
  void Quit();
  void SetStars(int first, int second, int third);

  static const LevelRules& rules() { return LiveLevel().rules(); }
  static const Board& board() { return LiveLevel().board(); }
  // The level and info of each statistics record of this action, newest first.
  static std::vector<std::string> Records(std::string_view action);
  int TimesPlayed(const std::string& sound) const;

  Rig rig;
  std::optional<int> levels_won;  // Before the level opens; by default all before it.
  LevelData level;
  std::vector<TutorStep> script;
};

}  // namespace torvane
