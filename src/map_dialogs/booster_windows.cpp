/*
 * Opens one of four booster windows, which share their heading and description through the helpers
 * here. A tap leads to the lock, info or purchase window, and the purchase window alone gets a
 * handler here, for its price button. Fading that window and granting the pack are left to the
 * callback handed to BuyForCoins, so neither happens unless that call runs it.
 */
#include "map_dialogs/booster_windows.h"

#include <string>

#include "map/map_manager.h"
#include "shell/booster_stock.h"
#include "shell/buff_btn.h"
#include "shell/coins.h"
#include "shell/config.h"
#include "shell/rewards.h"

namespace torvane {
namespace {

constexpr PictureStyle kIcon{.at = {0, -90}};
// 40 to the right of the icon's centre and 40 below it, which gives {40, -50}.
constexpr Vec2 kCountAt = kIcon.at + Vec2{40, 40};
constexpr double kButtonY = 160;

void AddHeading(WindowPattern& window, std::string_view title_id, const BoosterData& booster, std::string_view count) {
  window.AddText(title_id, {.at = {0, -200}, .box = {520, 70}});
  window.AddPicture(booster.icon, kIcon);
  // The lock window passes an empty count and so gets no badge.
  if (count.empty()) return;
  window.AddPicture("boost_count", {.at = kCountAt});
  window.AddLabel(count, {.at = kCountAt, .box = {80, 40}, .size = 16});
}

void AddDescription(WindowPattern& window, std::string_view text, double size) {
  window.AddLabel(text, {.at = {0, 10}, .box = {540, 76}, .size = size});
}

std::string Stock(const BoosterData& booster) { return std::to_string(BoosterCount(booster.id)); }

void BuildBuffInfo(WindowPattern& window, const BoosterData& booster) {
  AddHeading(window, booster.title, booster, Stock(booster));
  AddDescription(window, Config::Text(booster.desc), 20);
  window.AddButton("buff_ok", "OK!", {.at = {0, kButtonY}, .size = 25});
}

void BuildBuffUnlock(WindowPattern& window, const BoosterData& booster) {
  AddHeading(window, "booster_unlocked", booster, Stock(booster));
  AddDescription(window, Config::Text(booster.desc), 28);
  window.AddButton("buff_unlock_ok", "OK!", {.at = {0, kButtonY}, .size = 25});
}

void BuildBuffBuy(WindowPattern& window, const BoosterData& booster) {
  // The size of the pack on sale, not the stock, which has run out when this window opens.
  AddHeading(window, booster.title, booster, "x " + std::to_string(booster.buy_cnt));
  AddDescription(window, Config::Text(booster.desc) + Config::Text("buy_ask"), 20);
  // The cross carries the same control name as the OK button of the info and lock windows, so one
  // handler for that name can serve all three.
  window.AddCloseCross("buff_ok");
  window.AddPriceButton("buff_buy_init", booster.coin_cost, {.at = {0, kButtonY}, .size = 34});
}

void BuildBuffLock(WindowPattern& window, const BoosterData& booster) {
  AddHeading(window, booster.title, booster, "");
  // Has the icon's place and is added after it, so it lies over the booster's picture.
  window.AddPicture("new_boost_shad", kIcon);
  AddDescription(window, Config::Text("booster_locked"), 24);
  window.AddButton("buff_ok", "OK!", {.at = {0, kButtonY}});
}

void Open(MapManager& map, std::string_view kind, void (*build)(WindowPattern&, const BoosterData&),
          const BoosterData& booster) {
  map.winds.Open(kind, [&](WindowPattern& window) { build(window, booster); });
}

void BuyPack(MapManager& map, const BoosterData& booster, DisplayObject& button) {
  BuyForCoins(booster.coin_cost, booster.in_app, [&] {
    map.winds.FadeWindow(button);
    map.RunReward(Grant({.kind = RewardKind::kBooster, .booster = booster.id, .cnt = booster.buy_cnt}));
  });
}

}  // namespace

void OpenBoosterWindow(MapManager& map, const BuffBtn& button) {
  // The lock is tested before the stock, so a locked booster shows the lock window even if the
  // player holds some.
  if (button.lock) return Open(map, "buff_lock", BuildBuffLock, button.booster);
  if (button.cnt() > 0) return Open(map, "buff_info", BuildBuffInfo, button.booster);
  Open(map, "buff_buy", BuildBuffBuy, button.booster);
  // The handler keeps a copy of the booster, so that it does not depend on `button` living until
  // the tap.
  map.controls.Add(
      {{"buff_buy_init", [&map, temp_buff = button.booster](DisplayObject& buy) { BuyPack(map, temp_buff, buy); }}});
}

void AnnounceBooster(MapManager& map, const BoosterData& booster) {
  Open(map, "buff_unlock", BuildBuffUnlock, booster);
}

}  // namespace torvane
