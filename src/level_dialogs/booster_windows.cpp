/*
 * Fills the three windows about a booster: locked, for sale, and ready for use. Each takes the
 * booster from temp_buff(), so that must be set before the window opens. The names given to the
 * buttons and crosses are the ones that the level's window controls are bound to.
 */
#include <fmt/format.h>

#include "level/boosters.h"
#include "level/level_manager.h"
#include "level_dialogs/level_windows.h"
#include "shell/booster_stock.h"
#include "shell/config.h"

namespace torvane {
namespace {

constexpr double kButtonY = 170;
constexpr double kIconScale = 1.4;

// The count sits on its own badge, 30 * 1.4 = 42 below the icon's centre. An empty count leaves
// out both badge and label.
void AddIcon(WindowPattern& window, const BoosterData& booster, std::string_view count, double y) {
  window.AddPicture(booster.icon, {.at = {0, y}, .scale = kIconScale});
  if (count.empty()) return;
  const Vec2 count_at{0, y + 30 * kIconScale};
  window.AddPicture("boost_count", {.at = count_at, .scale = kIconScale});
  window.AddLabel(count, {.at = count_at, .box = {100, 50}, .size = 22});
}

}  // namespace

void BuildLockedBuff(WindowPattern& window, LevelManager& level) {
  window.AddText("booster_locked", {.at = {0, -150}, .box = {300, 150}});
  AddIcon(window, level.boosters().temp_buff(), "", 10);
  // Shares the icon's place and scale, so the two must be moved together.
  window.AddPicture("new_boost_shad", {.at = {0, 10}, .scale = kIconScale});
  window.AddOkButton("locked_buff_ok", kButtonY);
}

void BuildBuyBuff(WindowPattern& window, LevelManager& level) {
  const BoosterData& booster = level.boosters().temp_buff();
  window.AddCloseCross("close_buy_buff");
  window.AddText(booster.desc, {.at = {0, -150}});
  AddIcon(window, booster, fmt::format("+{}", booster.buy_cnt), 10);
  window.AddPriceButton("buy_buff", booster.coin_cost, {.at = {0, kButtonY}, .size = 34});
}

void BuildUseInstantBuff(WindowPattern& window, LevelManager& level) {
  const BoosterData& booster = level.boosters().temp_buff();
  window.AddCloseCross("close_instant_buff");
  window.AddText(booster.title, {.at = {0, -190}});
  AddIcon(window, booster, std::to_string(BoosterCount(booster.id)), -70);
  // The two texts are joined with nothing between them, so a space or line break has to be in the
  // texts themselves.
  window.AddLabel(Config::Text(booster.desc) + Config::Text("use_ask"), {.at = {0, 60}, .size = 24});
  window.AddButton("use_buff_now", Config::Text("use_word"), {.at = {0, kButtonY}, .size = 25});
}

}  // namespace torvane
