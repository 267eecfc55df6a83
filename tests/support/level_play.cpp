/*
 * Plays a level by touches whose places are worked out from the live board, rules and tutorial.
 * The swipe, booster and tutorial-answer helpers only touch, and WaitForRest then lets the game
 * run until it can take the next touch. PlayToEnd joins these in a loop, while EditLevel and
 * TapGate prepare the game data for a test.
 */
#include "support/level_play.h"

#include <algorithm>
#include <stdexcept>

#include "board/board.h"
#include "board/zone.h"
#include "level/right_panel.h"
#include "level/tutorial.h"
#include "support/bot.h"

namespace torvane {
namespace {

constexpr int kLongestCascadeFrames = 60 * 600;

template <typename T>
T Required(const std::optional<T>& value, const char* otherwise) {
  if (!value) throw std::runtime_error(otherwise);
  return *value;
}

// The swipe ends 40 scaled units from the cell's centre: with a total_scale of 0.5, a step of one
// column to the right ends 20 units to the right.
Vec2 SwipeEnd(Cell from, Direction direction) {
  return CellPosition(from) + Vec2{Step(direction).column, Step(direction).row} * (40 * Config::total_scale);
}

}  // namespace

// A current level of another type makes the cast throw std::bad_cast. The reference lasts only as
// long as the level, so fetch it anew after a change.
const LevelManager& LiveLevel() {
  if (!Config::lvl) throw std::runtime_error("no level is being played");
  return dynamic_cast<const LevelManager&>(*Config::lvl);
}

Vec2 CellPosition(Cell cell) {
  const Board& board = LiveLevel().board();
  return board.par_cont()->LocalToStage(board.At(cell).Position());
}

const BuffBtn& BoosterButton(BoosterId id) {
  for (const auto& button : LiveLevel().cont_right().buffs()) {
    if (button->booster.id == id) return *button;
  }
  throw std::runtime_error("the level has no booster " + std::string(ToText(id)));
}

void StartLevel(Rig& rig) {
  if (rig.TopWindow() == "begin_level") rig.TapAndWait("level_starter");
  WaitForRest(rig);
}

// Returning does not prove that the board rests: an open window ends the wait as well, so callers
// must look at TopWindow before they touch a cell.
void WaitForRest(Rig& rig) {
  const LevelManager& level = LiveLevel();
  const auto at_rest = [&] {
    return level.winds.IsEmpty() && level.board().IsAtRest() && !level.rules().HasItemsInFlight();
  };
  rig.RunUntil([&] { return at_rest() || !rig.TopWindow().empty(); }, kLongestCascadeFrames);
}

void SwipeCell(Rig& rig, Cell from, Direction direction) {
  // Worked out before the press, so nothing that the press changes on the board can shift the
  // target.
  const Vec2 end = SwipeEnd(from, direction);
  rig.Press(CellPosition(from));
  rig.Move(end);
  rig.Release(end);
}

void TapBooster(Rig& rig, BoosterId id) {
  rig.TapAt(Required(rig.Reach(BoosterButton(id)), "the booster is out of reach"));
}

void SwipeBest(Rig& rig, Random& random) {
  const LevelManager& level = LiveLevel();
  const BotSwipe swipe =
      Required(ChooseSwipe(level.board(), BotAims::Of(level.rules().goals), random), "there is no move");
  SwipeCell(rig, swipe.from, swipe.direction);
}

void AnswerTutorStep(Rig& rig) {
  const Tutorial& tutorial = LiveLevel().tutorial();
  const TutorStep* step = tutorial.step();
  if (!step) throw std::runtime_error("no tutorial step is shown");
  if (!step->cells.empty()) {
    const TutorCell& listed = step->cells.front();
    const Cell cell{listed.row, listed.column};
    // One touch may answer two steps: a tap that applies the switch booster, and its swipe.
    const TutorStep* next = step + 1;
    // Empty when the listed move has no direction, which makes the touch a plain tap.
    std::optional<Direction> direction = DirectionOf(listed.move);
    rig.Press(CellPosition(cell));
    // If the press alone has moved the tutorial on, the finger is still down and makes the next
    // step's swipe. Say one step lists a tap and the following one a swipe to the right: the press
    // answers the first, `direction` becomes right, and the move answers the second.
    if (!direction && tutorial.step() == next && !next->cells.empty())
      direction = DirectionOf(next->cells.front().move);
    if (direction) rig.Move(SwipeEnd(cell, *direction));
    rig.Release(CellPosition(cell));
  } else if (!step->boosters.empty()) {
    TapBooster(rig, step->boosters.front());
  } else {
    // A step that names neither cells nor boosters is answered by tapping the mascot.
    rig.Tap("mascot");
  }
  // Steps are compared by address; a tutorial that has ended has no step and so passes too.
  if (tutorial.step() == step) throw std::runtime_error("the tutorial step did not take its own action");
}

void FollowTutorStep(Rig& rig) {
  // Lets the message's own tween time pass before the touch.
  if (const TutorStep* step = LiveLevel().tutorial().step()) rig.RunSeconds(step->message.tween_time);
  AnswerTutorStep(rig);
  if (rig.TopWindow() == "use_instant_buff") {
    rig.Wait();
    rig.Tap("use_buff_now");
  }
  WaitForRest(rig);
}

bool PlayToEnd(Rig& rig, std::uint64_t bot_seed) {
  Random random(bot_seed);
  // Each turn ends in WaitForRest, so the body starts with either a window open or a board ready
  // for a swipe, and handles one obstacle or one move.
  for (StartLevel(rig); rig.TopWindow() != "victory" && rig.TopWindow() != "fail"; WaitForRest(rig)) {
    if (rig.TopWindow() == "notify_me") {
      rig.Wait();
      rig.Tap("close_notify");
    } else if (!rig.TopWindow().empty()) {
      throw std::runtime_error("a window is in the way: " + rig.TopWindow());
    } else if (LiveLevel().tutorial().IsActive()) {
      FollowTutorStep(rig);
    } else {
      SwipeBest(rig, random);
      // No time has passed since the swipe, so a board still at rest never took it; without this
      // check the loop could repeat the same turn for ever.
      if (LiveLevel().board().IsAtRest()) throw std::runtime_error("the swipe did not reach the board");
    }
  }
  rig.Wait();
  return rig.TopWindow() == "victory";
}

void EditLevel(Rig& rig, int number, const std::function<void(LevelData&)>& edit) {
  rig.EditGameData([&](GameData& data) {
    // Turns the global number into a map and a place within it. With maps of 20 and 30 levels, 25
    // becomes 5 on map 1, which is levels[4], while 20 stays on map 0 as levels[19]. The number
    // must lie between 1 and the count of all levels.
    int map = 0;
    while (number > data.LevelCount(map)) number -= data.LevelCount(map++);
    // `lev` counts from 0 within its map, so this has to follow the reduction above.
    std::erase_if(data.tutorials,
                  [&](const TutorialData& script) { return script.map == map && script.lev == number - 1; });
    edit(data.maps[map].levels[number - 1]);
  });
}

void TapGate(Rig& rig, int enter_stars) {
  // Progress is set before the start and the gate before the map opens, so that each is in place
  // when it is read. The player holds 19 * 2 = 38 stars to set against `enter_stars`.
  rig.PresetProgress(19, 2);
  rig.Start();
  rig.EditGameData([enter_stars](GameData& data) {
    LevelData& gate = data.maps[0].levels[19];
    gate.wall = gate.pay = true;
    gate.enter_stars = enter_stars;
    gate.wall_coin_cost = 25;
  });
  rig.OpenMap();
  rig.Wait();
  rig.Tap("lev_20");
}

}  // namespace torvane
