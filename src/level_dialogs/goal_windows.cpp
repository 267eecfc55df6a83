/*
 * Lists the level's goals in two windows, one before play and one on leaving. The first shows what
 * to reach, in a fixed order, and fills spare room with an arc of gems. The second marks each goal
 * as met or not and offers to go on or leave. Both read the goals from the level's rules while
 * they are built, so the marks show the state at that moment.
 */
#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "level/goal_look.h"
#include "level/level_manager.h"
#include "level_dialogs/level_windows.h"
#include "shell/config.h"

namespace torvane {
namespace {

// The order of the rows before play. A kind missing here gets no row there, even if the level has
// it as a goal.
constexpr std::array kAimOrder = {GoalKind::kLock,    GoalKind::kStone,       GoalKind::kClay, GoalKind::kSearch1,
                                  GoalKind::kSearch2, GoalKind::kSpecialItem, GoalKind::kScore};

// A score goal also names the last of the score marks, followed by "!"; the other kinds use their
// text as it is.
std::string AimText(const Goal& goal, const Score& score) {
  const std::string& text = Config::Text(LookOf(goal.kind).start_text);
  return goal.kind == GoalKind::kScore ? fmt::format("{}{}!", text, score.marks().back()) : text;
}

// The level's gems in an arc, for the room that a short list of aims leaves.
void AddGemArc(WindowPattern& window, const LevelManager& level, double y) {
  const int kinds = level.level().type_num;
  for (int kind = 0; kind < kinds; ++kind) {
    // Counts from the arc's middle: five kinds give -2 to 2, four give -1.5 to 1.5. The square
    // below then drops the outer gems of five by 36 and the next ones by 9.
    const double along = kind - (kinds - 1) / 2.0;
    const Vec2 at{72 * along, y + 9 * along * along};
    const auto gem = window.AddPicture(level.atlas()[Config::cells[kind]], {.at = at, .scale = 1.1});
    gem->rotation = 0.2 * along;
    // Each gem starts 0.15 after the one before, so the bobbing runs along the arc as a wave.
    Config::tweens().To(*gem, 0.8, {.y = at.y - 10}, {.delay = 0.15 * kind, .repeat = kForever, .reverse = true});
  }
}

}  // namespace

void BuildBeginLevel(WindowPattern& window, LevelManager& level) {
  constexpr double kRowStep = 100;
  constexpr double kButtonY = 180;
  double y = -180;
  for (const GoalKind kind : kAimOrder) {
    const Goal* goal = level.rules().goals.Find(kind);
    if (!goal) continue;
    window.AddPicture(level.atlas()["pan_aim"], {.at = {0, y}});
    window.AddPicture(SignOf(*goal, level.atlas()), {.at = {-150, y}});
    window.AddLabel(AimText(*goal, level.rules().score),
                    {.at = {-110, y}, .box = {300, 150}, .size = 26, .align = Align::kLeft, .anchor = {0, 0.5}});
    y += kRowStep;
  }
  // The arc needs more than one row of room. Two aims end at y = 20, leaving 160, and the arc goes
  // to 50; three end at 120, leaving 60, and there is none.
  if (const double room = kButtonY - y; room > kRowStep) AddGemArc(window, level, y + (room - kRowStep) / 2);
  window.AddOkButton("level_starter", kButtonY);
}

void BuildLeaveLevel(WindowPattern& window, LevelManager& level) {
  constexpr double kRowStep = 80;
  const Goals& goals = level.rules().goals;
  window.AddText("quit_phrase", {.at = {0, -195}, .size = 26});
  // Centres the rows on y = -40: three goals start at -40 - 80 * 2 / 2 = -120 and end at 40.
  Vec2 at{-70, -40 - kRowStep * static_cast<double>(std::ssize(goals.all()) - 1) / 2};
  for (const Goal& goal : goals.all()) {
    window.AddPicture(level.atlas()["pan_check"], {.at = {0, at.y}});
    window.AddPicture(SignOf(goal, level.atlas()), {.at = at});
    window.AddPicture(goal.IsMet() ? "ok_sign" : "wrong_sign", {.at = at + Vec2{10, 8}});
    window.AddText(LookOf(goal.kind).leave_text,
                   {.at = at + Vec2{40, 0}, .box = {120, 80}, .size = 20, .anchor = {0, 0.5}});
    at.y += kRowStep;
  }
  window.AddButton("continue", Config::Text("continue_word"), {.at = {-150, 185}, .size = 25});
  window.AddButton("leave_level_to_map", Config::Text("exit_word"),
                   {.at = {150, 185}, .size = 25, .picture = "new_red_btn"});
  if (!goals.AreMet()) window.AddText("heart_will_fail", {.at = {150, 114}, .box = {200, 100}, .size = 20});
}

}  // namespace torvane
