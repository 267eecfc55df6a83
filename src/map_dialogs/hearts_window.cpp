/*
 * Sells a refill of hearts for coins and, once a certain level of the shown map is open, sets an
 * offer of unlimited hearts beside it. The builder places one or two buttons, while the actions
 * for both are registered whichever were placed. Each action ends by fading the window and handing
 * the granted reward to the map to run.
 */
#include "map_dialogs/hearts_window.h"

#include "map/map_manager.h"
#include "shell/coins.h"
#include "shell/config.h"
#include "shell/progress.h"
#include "shell/rewards.h"

namespace torvane {
namespace {

constexpr double kButtonY = 150;
constexpr double kCaptionY = kButtonY - 75;
constexpr Vec2 kHeartAt{0, -60};
constexpr Vec2 kCaptionBox{270, 60};

void AddUnlimitedOffer(WindowPattern& window, const GameData::OfferTen& offer) {
  constexpr double kOfferX = 145;
  // The sale caption needs both conditions. With `hearts_offer` at 10, the tenth wasted heart is
  // already enough, but a buyer gets the usual caption however many were wasted.
  const bool sale = Config::wasted_hearts >= offer.hearts_offer && !Config::buyer;
  window.AddText(sale ? "hearts_sale" : "unlimited_hearts",
                 {.at = {kOfferX, kCaptionY}, .box = kCaptionBox, .size = sale ? 24 : 20});
  window.AddButton("take_unlimited", Config::Text("take_word"), {.at = {kOfferX, kButtonY}});
}

void BuildNotFullHearts(WindowPattern& window, const ShownMap& shown, int price) {
  window.AddCloseCross("no");
  window.AddText("need_hearts", {.at = {0, -190}, .box = {540, 110}, .size = 28});
  const auto refill = window.AddPriceButton("buy_heart_coin", price, {.at = {0, kButtonY}, .size = 34});

  const GameData::OfferTen& offer = shown.data->offer_ten;
  // Until that level is open the refill stays alone in the middle. Afterwards it moves left, and
  // its caption takes its x from the button so that the two stay in line.
  if (!ProgressOf(shown.cur_map, offer.offer_start).open) return;
  refill->x = -140;
  window.AddText("recover_5", {.at = {refill->x, kCaptionY}, .box = kCaptionBox, .size = 24});
  window.AddPicture("heart", {.at = kHeartAt});
  AddUnlimitedOffer(window, offer);
}

}  // namespace

void OpenHeartsWindow(MapManager& map) {
  // Read once, so that the price on the button and the price charged agree for as long as the
  // window is open.
  const int price = Config::locs->heart_cost;
  map.winds.Open("not_full_hearts", [&](WindowPattern& window) { BuildNotFullHearts(window, map.shown(), price); });

  const auto refill = [&map, price](DisplayObject& button) {
    BuyForCoins(price, "recover_hearts", [&] {
      map.winds.FadeWindow(button);
      map.RunReward(Grant({.kind = RewardKind::kHearts}));
    });
  };
  const auto take_unlimited = [&map](DisplayObject& button) {
    map.winds.FadeWindow(button);
    map.RunReward(Grant({.kind = RewardKind::kUnlimitedHearts}));
    MarkBuyer();
  };
  map.controls.Add({{"buy_heart_coin", refill}, {"take_unlimited", take_unlimited}});
}

}  // namespace torvane
