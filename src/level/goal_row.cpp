/*
 * Builds one goal's row from its look and refreshes the counter on request. The row refers to the
 * Goal instead of copying it, so ShowCount reads the present numbers, and the goal must outlive
 * the row without moving in memory.
 */
#include "level/goal_row.h"

#include <fmt/format.h>

#include "level/goal_look.h"
#include "shell/config.h"

namespace torvane {
namespace {

constexpr Vec2 kTextBox{120, 80};
constexpr double kTextX = 120;

}  // namespace

GoalRow::GoalRow(const Goal& goal, const Atlas& atlas, bool with_tab) : goal(goal) {
  if (with_tab) AddPicture(atlas["pan_task"], {.at = {0, 2}, .anchor = kTopLeft});
  const bool collected = LookOf(goal.kind).collected;
  sign_ = AddPicture(SignOf(goal, atlas), {.at = {35, 35}, .scale = collected ? 1 : 0.7});
  if (collected) AddLabel(Config::Text("collect_item"), {.at = {kTextX, 18}, .box = kTextBox, .size = 18});
  // Under a caption the counter sits lower and larger.
  counter_ = AddLabel("", {.at = {kTextX, collected ? 43 : 33}, .box = kTextBox, .size = collected ? 26 : 18});
  ShowCount();
}

void GoalRow::ShowCount() { counter_->SetText(fmt::format("{}/{}", goal.cnt, goal.max)); }

// Adds another picture on each call, so call it once, when the goal is met.
void GoalRow::ShowTick() {
  const auto tick = AddPicture("ok_sign", {.at = {40, 33}, .scale = 0.5});
  tick->name = "ok_sign";
  tick->alpha = 0;
  Config::tweens().To(*tick, 1.5, {.alpha = 1, .scale = 1}, {.ease = Ease::kOutElastic});
}

}  // namespace torvane
