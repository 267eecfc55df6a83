/*
 * Builds one row of the upgrade list, with fixed texts and a part that changes with the level. Up
 * rebuilds the changing part, both at construction and after each purchase, and sets `cost` to
 * match.
 */
#include "prototype/tab.h"

#include <fmt/core.h>

namespace torvane {
namespace {

constexpr double kRowPitch = 250;
// The list hangs over the page's left edge and starts under the top panel; this brings a row into view.
constexpr Vec2 kInset{170, 36};
constexpr double kValueY = 194;
constexpr double kCurrentX = 100;
constexpr double kNextX = 310;

}  // namespace

Tab::Tab(int index, const UpgradeData& upgrade, int level) : num(index), id(upgrade.id), upgrade_(upgrade) {
  y = kRowPitch * index;
  // A negative pivot shifts the content right and down, while `y` remains a plain multiple of the
  // row pitch.
  SetPivot(-kInset);
  AddPicture("plank", {.anchor = kTopLeft});
  AddPicture(upgrade.pic, {.at = {kCurrentX - 12, 80}, .scale = 1.3});
  AddLabel(upgrade.title, {.at = {360, 50}, .box = {400, 60}, .size = 25, .align = Align::kLeft});
  AddLabel(upgrade.desc, {.at = {355, 102}, .box = {390, 180}, .size = 18, .align = Align::kLeft});
  // A panel of its own, so that Up can empty it without touching the plank and texts.
  values_ = Add<Panel>();
  Up(level);
}

void Tab::Up(int level) {
  values_->RemoveChildren();
  AddValue(upgrade_.states[level - 1].val, kCurrentX);
  cost = 0;
  // Levels count from 1, so `states[level]` is already the next one. With 3 states, level 2 shows
  // entries 1 and 2; level 3 stops here, with no button and a cost of 0.
  if (level >= std::ssize(upgrade_.states)) return;

  const UpgradeData::State& next = upgrade_.states[level];
  cost = next.cost;
  values_->AddPicture("blue_arrow", {.at = {(kCurrentX + kNextX) / 2 - 10, kValueY}});
  values_->AddPicture("blue_tab", {.at = {kNextX, kValueY}});
  AddValue(next.val, kNextX);
  values_->AddButton(fmt::format("{}{}", kBuyPrefix, num), std::to_string(cost),
                     {.at = {496, kValueY - 10}, .picture = "buy_btn_small"});
}

void Tab::AddValue(double value, double center_x) {
  constexpr Vec2 kBox{140, 60};
  values_->AddLabel(upgrade_.value_name, {.at = {center_x, kValueY - 37}, .box = kBox, .size = 15});
  // Drops needless zeros: 3.0 prints as 3, and 2.5 stays 2.5.
  values_->AddLabel(fmt::format("{:g}", value), {.at = {center_x, kValueY}, .box = kBox, .size = 15});
}

}  // namespace torvane
