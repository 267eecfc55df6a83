/*
 * Offers a level and starts it. A player without hearts is passed on to the hearts window; for
 * others the shared Config fields are set and a window shows the level's stars, target, boosters
 * and scores. The play button then writes the map and the level into Config and begins the change
 * of screen. Levels are passed about as an index within the shown map, while the title and the
 * score panel take the number from NumberOf.
 */
#include "map_dialogs/start_window.h"

#include <array>
#include <string>

#include "map/map_manager.h"
#include "map/player_marker.h"
#include "online/score_panel.h"
#include "shell/booster_stock.h"
#include "shell/buff_btn.h"
#include "shell/config.h"
#include "shell/game.h"
#include "shell/progress.h"
#include "shell/sound.h"

namespace torvane {
namespace {

constexpr Vec2 kSize{417, 544};
constexpr double kBoosterStep = 104;
constexpr std::array<PictureStyle, 3> kStars = {
    {{.at = {-100, -190}, .scale = 0.8}, {.at = {0, -180}, .scale = 0.9}, {.at = {100, -190}, .scale = 0.8}}};

void CreateBuffs(WindowPattern& window, const ShownMap& shown, int level) {
  OpenBoosterStock();
  const auto row = window.Add<Panel>();
  const std::vector<BoosterId>& buffs = shown.Level(level).buffs;
  // Centres the row on zero: three boosters stand at -104, 0 and 104, and a single one at 0. With
  // none, the loop places nothing and the starting value goes unused.
  double x = -kBoosterStep * static_cast<double>(std::ssize(buffs) - 1) / 2;
  for (const BoosterId id : buffs) {
    const BoosterData& booster = shown.data->Booster(id);
    row->Add<BuffBtn>(booster, BuffBtn::IsLockedOn(booster, shown.NumberOf(level)))->x = x;
    x += kBoosterStep;
  }
  row->y = 30;
  // Has to follow the loop, as the row has its full width only once all the buttons are in. The
  // limit is 417 - 70 = 347.
  ShrinkToWidth(*row, kSize.x - 70);
}

void BuildStartLevel(WindowPattern& window, const ShownMap& shown, int level) {
  const int number = shown.NumberOf(level);
  const int stars = ProgressOf(shown.cur_map, level).stars;
  for (int i = 0; i < std::ssize(kStars); ++i) {
    window.AddPicture(i < stars ? "new_big_star_1" : "new_empty_star", kStars[i]);
  }
  window.AddLabel(Config::Text("level_word") + std::to_string(number), {.at = {0, -90}, .box = {340, 56}, .size = 34});
  window.AddLabel(Config::Text("aim_word") + std::to_string(shown.Level(level).star_3),
                  {.at = {0, -50}, .box = {340, 44}, .size = 26});
  CreateBuffs(window, shown, level);
  window.AddButton("yes", Config::Text("play_word"), {.at = {0, 160}, .size = 32});
  // Offsets from the window's middle: x is 208.5 - 24 = 184.5 and y is 28 - 272 = -244, near the
  // upper right corner.
  window.AddCloseCross("no")->MoveTo({kSize.x / 2 - 24, 28 - kSize.y / 2});

  const ScorePanel& panel = ScorePanel::AddTo(window, number);
  if (Config::IsFb() && !Config::frs.empty()) panel.RunScore();
}

void Play(MapManager& map, int level) {
  map.player_icon().went_away = true;
  Config::cur_map = map.shown().cur_map + 1;  // A progress recall may have moved it under the open window.
  // Config counts from one and the index from zero, so index 4 is stored as 5. The map above is
  // converted in the same way.
  Config::cur_lev = level + 1;
  StopSounds();
  Config::main->CreateDark("from_map_to_level");
}

}  // namespace

void OfferLevel(MapManager& map, int level) {
  // Turns back before Config is touched, so a refused offer leaves `finished_lev` and the victory
  // flags as they were.
  if (Config::hearts <= 0) return map.CreateWindow("not_full_hearts");
  Config::finished_lev = map.shown().NumberOf(level);
  Config::victory_lev = Config::three_stars_win = false;
  map.winds.Open(
      "start_level", [&](WindowPattern& window) { BuildStartLevel(window, map.shown(), level); }, kSize);
  map.controls.Add({{"yes", [&map, level](DisplayObject&) { Play(map, level); }}});
}

}  // namespace torvane
