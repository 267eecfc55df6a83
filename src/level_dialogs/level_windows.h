#pragma once

#include <string>
#include <string_view>

namespace torvane {

class LevelManager;
class WindowPattern;

// The contents of the windows that only the level has.

// The goals, before the level and on leaving it.
void BuildBeginLevel(WindowPattern& window, LevelManager& level);
void BuildLeaveLevel(WindowPattern& window, LevelManager& level);

// The result, and the hearts that it takes to try again.
void BuildVictory(WindowPattern& window, LevelManager& level);
void BuildFail(WindowPattern& window, LevelManager& level);
void BuildNeedHearts(WindowPattern& window, LevelManager& level);
// Shows the newest notice and takes it off the queue.
void BuildGotHearts(WindowPattern& window, LevelManager& level);

// About the booster last tapped.
void BuildLockedBuff(WindowPattern& window, LevelManager& level);
void BuildBuyBuff(WindowPattern& window, LevelManager& level);
void BuildUseInstantBuff(WindowPattern& window, LevelManager& level);

// Whether a paid continue also adds to the level's boosters.
bool ContinueGivesBoosters(const LevelManager& level);

// Turns each backslash followed by "n" into a line break.
std::string addReturnToText(std::string text);

}  // namespace torvane
