/*
 * Builds the windows that follow a level's end: victory, failure, and the two about hearts.
 * Victory and failure share the row of stars, which animates itself once added. Failure also
 * brings the hearts up to date, and its buttons depend on how many there are. The last window
 * takes its content from the level's queue of notices.
 */
#include <vector>

#include <fmt/format.h>

#include "engine/particle_emitter.h"
#include "level/level_manager.h"
#include "level/right_panel.h"
#include "level_dialogs/level_windows.h"
#include "online/score_panel.h"
#include "shell/config.h"
#include "shell/hearts.h"
#include "shell/sound.h"

namespace torvane {
namespace {

constexpr double kButtonY = 185;

// Three stars pop in one after the other, and the first `earned` of them are filled and burst.
void AddStars(WindowPattern& window, const GameData& data, int earned, double y) {
  Tweens& tweens = Config::tweens();
  ParticleEmitter& ps_window = *window.Add<ParticleEmitter>(data.part_star, Config::atlas["part"]);
  for (int i = 0; i < kMaxStars; ++i) {
    const bool filled = i < earned;
    // The stars stand at x = -100, 0 and 100, the middle one 10 higher.
    const Vec2 at{100 * (i - 1), i == 1 ? y - 10 : y};
    const auto star = window.AddPicture(filled ? "new_big_star_1" : "new_empty_star", {.at = at, .scale = 0.5});
    star->alpha = 0;
    // Starts come 0.5 apart. The second star grows from 1.0 to 1.4, bursts if earned, and shrinks
    // back to full size by 1.6.
    const double delay = 0.5 * (i + 1);
    tweens.To(*star, 0.4, {.alpha = 1, .scale = 1.4}, {.delay = delay, .ease = Ease::kOut})
        .Then(window, [&ps_window, filled, at] {
          if (filled) ps_window.Burst(at, 0.5);
        });
    // Its delay includes the 0.4 of the growth, so the two tweens follow each other and never pull
    // at the scale together.
    tweens.To(*star, 0.2, {.scale = 1}, {.delay = delay + 0.4});
  }
}

// Promises the same bonus per booster that ContinueGame grants, so the two must keep reading the
// same value.
void AddContinuePreview(WindowPattern& window, const LevelManager& level) {
  std::vector<RowItem> items;
  for (const auto& button : level.cont_right().buffs()) {
    items.push_back({button->booster.icon, fmt::format("+{}", level.data().continue_param.bonus)});
  }
  AddItemRow(window, items, {.top = -15, .caption_box = {100, 90}, .caption_size = 30});
}

void AddFailButtons(WindowPattern& window, const GameData& data) {
  constexpr double kScale = 0.9;
  constexpr double kStep = 212;
  // A restart must leave a heart to play with.
  const bool can_restart = Config::hearts > 1 || Config::heartless;
  // The button's name decides what a tap does: restart begins again directly, while no_hearts
  // first checks the hearts anew. Heartless play may restart whatever the count.
  window
      .AddButton(can_restart ? "restart" : "no_hearts", addReturnToText(Config::Text("restart_word")),
                 {.at = {-kStep, kButtonY}, .size = 21, .picture = "btn_spec_2", .scale = kScale})
      ->SetLabelArea({40, 0, 185, 80});
  window.AddPriceButton("continue_level", data.continue_cost, {.at = {0, kButtonY}, .size = 38, .scale = kScale})
      ->SetLabelArea({0, 0, 190, 80});
  window
      .AddButton("map", Config::Text("to_the_map"),
                 {.at = {kStep, kButtonY}, .size = 21, .picture = "btn_spec", .scale = kScale})
      ->SetLabelArea({0, 0, 175, 80});
}

}  // namespace

void BuildVictory(WindowPattern& window, LevelManager& level) {
  const Score& score = level.rules().score;
  Config::victory_lev = true;
  // The flag is only raised here; a win with fewer stars leaves it as it was.
  if (score.stars() == kMaxStars) Config::three_stars_win = true;
  PlayEffect("level_win");

  AddStars(window, level.data(), score.stars(), -130);
  window.AddText("level_completed", {.at = {0, -5}, .box = {400, 100}, .size = 34});
  window.AddLabel(std::to_string(score.points()), {.at = {0, 65}, .box = {400, 80}, .size = 38});
  window.AddButton("victory_map", Config::Text("to_the_map"), {.at = {0, kButtonY}});
  const ScorePanel& panel = ScorePanel::AddTo(window, level.place().number);
  if (Config::IsFb()) panel.RunScore();
}

// The hearts are caught up before the buttons are added, because AddFailButtons reads their
// number. One regained in the meantime can turn no_hearts into restart.
void BuildFail(WindowPattern& window, LevelManager& level) {
  PlayEffect("level_failed");
  if (AreHeartsRecovering()) {
    CatchUpHearts();
    Config::my_so->Flush();
  }

  // The row of boosters needs room, so with it the stars move up from -130 to -175 and the text
  // from 20 to -72.
  const bool preview = ContinueGivesBoosters(level);
  AddStars(window, level.data(), 0, preview ? -175 : -130);
  window.AddText("level_failed", {.at = {0, preview ? -72 : 20}, .size = 22});
  if (preview) AddContinuePreview(window, level);
  AddFailButtons(window, level.data());

  Config::CreatePocket(std::to_string(level.place().number), "looseLevel",
                       std::to_string(level.rules().score.points()));
  Config::checkInternetConnection();
}

void BuildNeedHearts(WindowPattern& window, LevelManager& level) {
  window.AddCloseCross("no");
  window.AddText("need_hearts", {.at = {0, -160}, .size = 28});
  // Round brackets make this kMaxHearts copies of one item; braces could be read as a list of
  // items.
  const std::vector<RowItem> hearts(kMaxHearts, {.picture = "heart"});
  AddItemRow(window, hearts, {.top = -45});
  window.AddPriceButton("buy_heart_coin", level.data().heart_cost, {.at = {0, 150}, .size = 34, .coin_first = true});
}

// The queue must not be empty. The notice is removed only after the window is built, since the
// builder is given a reference to it.
void BuildGotHearts(WindowPattern& window, LevelManager& level) {
  std::vector<InfoNotify>& notifs = level.winds.notifs;
  BuildNotice(window, notifs.back(), {.row = {.caption_box = {60, 40}, .caption_size = 30}});
  notifs.pop_back();
}

// Both the failure window's preview and ContinueGame ask this, so what is shown and what is
// granted agree. One booster is not enough.
bool ContinueGivesBoosters(const LevelManager& level) { return level.level().buffs.size() >= 2; }

std::string addReturnToText(std::string text) {
  // Looks for two characters, a backslash and an "n", and puts one line break in their place. The
  // search can go on from the same spot, as a line break can't match again.
  for (auto at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) text.replace(at, 2, 1, '\n');
  return text;
}

}  // namespace torvane
