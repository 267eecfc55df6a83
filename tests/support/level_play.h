#pragma once

#include "board/cell.h"
#include "level/level_manager.h"
#include "support/rig.h"

namespace torvane {

class BuffBtn;

// Plays the level that is on the rig's screen, by touches alone. What cannot be done throws std::runtime_error.

const LevelManager& LiveLevel();
// The centre of a cell, on the stage.
Vec2 CellPosition(Cell cell);
const BuffBtn& BoosterButton(BoosterId id);

// Closes the start window, if there is one, and waits for the board.
void StartLevel(Rig& rig);
// Until the board waits for a swipe with no goal item in the air, or a window is open.
void WaitForRest(Rig& rig);

// None of these lets time pass.
void SwipeCell(Rig& rig, Cell from, Direction direction);
void TapBooster(Rig& rig, BoosterId id);
// The bot's swipe, on a board at rest.
void SwipeBest(Rig& rig, Random& random);
// The touch that the tutorial's step asks for.
void AnswerTutorStep(Rig& rig);

// Does what the tutorial asks, confirming an instant booster, and waits for rest.
void FollowTutorStep(Rig& rig);
// Starts the level if need be, follows its tutorial and lets the bot play until "victory" or "fail" is fully open.
// Says whether it was won.
bool PlayToEnd(Rig& rig, std::uint64_t bot_seed = 1);

// Changes the level of that global number in the live game data, and drops its tutorial.
void EditLevel(Rig& rig, int number, const std::function<void(LevelData&)>& edit);

// After nineteen levels won with two stars each, taps level 20 made a gate that asks for `enter_stars` or 25 coins.
void TapGate(Rig& rig, int enter_stars);

}  // namespace torvane
