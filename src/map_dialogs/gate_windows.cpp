/*
 * Decides where a tap on a gate level leads: to the locked window, to the unlocked one, or
 * straight on to the level's own offer. The choice rests on the state saved under the gate's id
 * and on the player's stars, and the new state is saved before either window opens. Buying the
 * gate with coins writes the same opened state as passing it with enough stars, so both ways end
 * in the same early return at the next tap.
 */
#include "map_dialogs/gate_windows.h"

#include <string>

#include "map/map_manager.h"
#include "map_dialogs/start_window.h"
#include "shell/coins.h"
#include "shell/config.h"

namespace torvane {
namespace {

constexpr int kSeen = -1;
constexpr int kOpened = 1;
constexpr Vec2 kTopCenter{0.5, 0};

void SaveGate(const LevelData& gate, int state) {
  Config::WallSave()[gate.id] = state;
  Config::my_so->Flush();
}

// The bar shows the share of all the stars that could have been won so far, not of those that the gate asks for.
void AddStarCount(WindowPattern& window, const ShownMap& shown, const LevelData& gate) {
  const Rect bar = window.AddPicture("line_fon", {.at = {0, 10}, .anchor = kTopCenter})->Bounds();
  // The cast keeps the fraction: 30 stars won out of 120 cut the green strip to 0.25. A total of
  // zero gives an empty bar instead of a division by zero.
  const double share = shown.total_stars > 0 ? static_cast<double>(shown.cur_stars) / shown.total_stars : 0;
  window.AddPicture("line_green", {.at = bar.Corner(), .anchor = kTopLeft})->CutTo(share);
  window.AddLabel(std::to_string(shown.cur_stars) + Config::Text("from_word") + std::to_string(gate.enter_stars),
                  {.at = {0, 50}, .box = {210, 60}, .size = 40});
  window.AddPicture("new_big_star_1", {.at = {135, 55}, .scale = 0.6, .name = "star_warn"});
}

void BuildLockedWall(WindowPattern& window, const ShownMap& shown, const LevelData& gate) {
  window.AddCloseCross("no");
  window.AddText("wall_desc", {.at = {0, -220}, .box = {550, 190}, .size = 34, .anchor = kTopCenter});
  AddStarCount(window, shown, gate);
  // Without `pay` there is no buy button. OpenLockedWall still registers the action, which then
  // has no button to call it.
  if (!gate.pay) return;
  window.AddText("open_now", {.at = {0, 105}, .box = {500, 44}, .size = 26});
  window.AddPriceButton("buy_wall_coin", gate.wall_coin_cost, {.at = {0, 180}, .size = 34});
}

void BuildUnlockedWall(WindowPattern& window, const ShownMap& shown, const LevelData& gate) {
  window.AddCloseCross("no");
  window.AddText("wall_unlocked_desc", {.at = {0, -200}, .box = {600, 170}, .size = 34, .anchor = kTopCenter});
  AddStarCount(window, shown, gate);
  if (gate.pay) window.AddOkButton("ok_wall", 140);
}

void OpenLockedWall(MapManager& map, const LevelData& gate) {
  // The builder borrows its arguments, which relies on Open calling it before returning. The
  // action below runs later, so the map and the gate's data must both outlive the window.
  map.winds.Open("locked_wall", [&](WindowPattern& window) { BuildLockedWall(window, map.shown(), gate); });
  const auto buy = [&map, &gate](DisplayObject&) {
    BuyForCoins(gate.wall_coin_cost, gate.id, [&] {
      SaveGate(gate, kOpened);
      map.winds.CloseWindsSlow();
      map.RunReward(std::nullopt);
    });
  };
  map.controls.Add({{"buy_wall_coin", buy}});
}

void OpenUnlockedWall(MapManager& map, int level) {
  const ShownMap& shown = map.shown();
  map.winds.Open("unlocked_wall", [&](WindowPattern& window) { BuildUnlockedWall(window, shown, shown.Level(level)); });
  const auto go_on = [&map, level](DisplayObject& button) {
    map.winds.FadeWindow(button);
    OfferLevel(map, level);
  };
  map.controls.Add({{"ok_wall", go_on}});
}

}  // namespace

void TapGate(MapManager& map, int level) {
  const ShownMap& shown = map.shown();
  const LevelData& gate = shown.Level(level);
  // A gate that was only seen is judged afresh at each tap. The star test is strict: with 40 asked
  // for, 39 stars are too few and 40 pass.
  if (Config::WallSave()[gate.id] == kOpened) return OfferLevel(map, level);

  // A gate that the player is already beyond, as after a recall of progress, asks for nothing.
  if (shown.cur_stars < gate.enter_stars && shown.NumberOf(level) == shown.rem_shine) {
    SaveGate(gate, kSeen);
    OpenLockedWall(map, gate);
  } else {
    // Saved before the window shows, so closing it by the cross still leaves the gate opened.
    SaveGate(gate, kOpened);
    OpenUnlockedWall(map, level);
  }
}

}  // namespace torvane
