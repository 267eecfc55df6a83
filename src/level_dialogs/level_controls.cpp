// What the controls of the level's windows do.

#include <algorithm>

#include "board/board.h"
#include "level/boosters.h"
#include "level/level_manager.h"
#include "level_dialogs/level_windows.h"
#include "online/social_windows.h"
#include "shell/coins.h"
#include "shell/config.h"
#include "shell/game.h"
#include "shell/hearts.h"
#include "shell/rewards.h"
#include "shell/settings_window.h"
#include "shell/sound.h"

namespace torvane {
namespace {

// These ids travel through Buy to RunReward, which picks the grant by comparing them. A booster's
// id is its in_app instead, so none may equal these two.
constexpr std::string_view kRecoverHearts = "recover_hearts";
constexpr std::string_view kContinueGame = "continue_game";

void GoOn(std::string_view step) {
  StopSounds();
  Config::main->CreateDark(step);
}

// Leaving this way costs a heart, taken before the change of screen begins.
void GiveUp() {
  LoseHeart();
  GoOn("from_lev_to_map");
}

}  // namespace

// Binds the names that the windows give to their buttons to what these do. A button whose name is
// changed in its window must be changed here as well.
void LevelManager::AddWindowControls() {
  using Control = DisplayObject&;
  AddSwitchControls(*this);
  AddSocialControls(*this);
  // clang-format off
  controls.Add({
      {"continue", CloseAction()},
      {"locked_buff_ok", CloseAction()},
      {"close_buy_buff", CloseAction()},
      {"close_instant_buff", CloseAction()},
      {"use_buff_now", [this](Control control) { boosters_->buff_user = true; winds.FadeWindow(control); }},
      {"level_starter", [this](Control control) { winds.FadeWindow(control); StartPlay(); }},
      {"quit_btn", [this](Control control) { Quit(control); }},
      {"leave_level_to_map", [this](Control control) { LeaveLevel(control); }},
      {"victory_map", [](Control) { GoOn("from_lev_to_map"); }},
      {"map", [](Control) { GiveUp(); }},
      {"restart", [this](Control) { LoseHeart(); Restart(); }},
      {"no_hearts", [this](Control) { RestartOrOfferHearts(); }},
      {"continue_level", [this](Control control) { Buy(data_->continue_cost, kContinueGame, control); }},
      {"buy_heart_coin", [this](Control control) { Buy(data_->heart_cost, kRecoverHearts, control); }},
      {"buy_buff", [this](Control control) {
         // The pack's in_app serves as the grant id, by which RunReward finds the pack again in
         // the level's data.
         Buy(boosters_->temp_buff().coin_cost, boosters_->temp_buff().in_app, control);
       }},
  });
  // clang-format on
}

// The lists in the windows follow the finger by themselves, so this is left with the windows' controls.
void LevelManager::onLevelWindowTouch(const Touch& touch) { LevelScreen::onTouch(touch); }

// Once play has started, the player is first asked in the leave_level window. Before that, the
// level is left at once and no heart is taken here.
void LevelManager::Quit(DisplayObject& control) {
  winds.FadeWindow(control);
  Pop(control);
  if (board_->HasStarted()) {
    CreateWindow("leave_level");
  } else {
    GoOn("leave_level_in_the_start");
  }
}

// Leaving can still be a win: if the rules accept the result as it stands, the level ends in
// Victory. Otherwise it counts as giving up and costs a heart.
void LevelManager::LeaveLevel(DisplayObject& control) {
  if (!rules_->CheckVictory(/*quit=*/true)) return GiveUp();
  winds.FadeWindow(control);
  Victory();
}

void LevelManager::Restart() {
  // A progress recall may have moved the current map meanwhile.
  Config::cur_map = place_.cur_map + 1;
  // place_ counts from 0 and Config from 1, so map 1, level 4 in place_ become 2 and 5.
  Config::cur_lev = place_.cur_loc + 1;
  GoOn("restart_lev");
}

void LevelManager::RestartOrOfferHearts() {
  // Hearts may have been bought since the window opened.
  if (Config::hearts <= 1) return CreateWindow("need_hearts");
  // Reached with at least two hearts: one is spent and one is left to play with. With a single
  // heart, the window above opens instead.
  SpendHeart();
  Restart();
}

// The callback refers to the parameters of this call, so it may run only before Buy returns. It
// closes the window first, since the reward may open another one.
void LevelManager::Buy(int price, std::string_view grant_id, const DisplayObject& control) {
  BuyForCoins(price, std::string(grant_id), [&] {
    winds.FadeWindow(control);
    RunReward(grant_id);
  });
}

// Hands out what was paid for. An id that matches neither constant nor a pack grants nothing,
// though the booster texts and the notice delay are still renewed.
void LevelManager::RunReward(std::string_view grant_id) {
  boosters_->StopBuff();
  if (grant_id == kContinueGame) {
    ContinueGame();
  } else if (grant_id == kRecoverHearts) {
    // The notice must be queued before the window opens, because BuildGotHearts shows the last one
    // in the queue and removes it.
    winds.notifs.push_back(Grant({.kind = RewardKind::kHearts}));
    CreateWindow("got_hearts");
  } else if (const auto pack = std::ranges::find(data_->boosters, grant_id, &BoosterData::in_app);
             pack != data_->boosters.end()) {
    winds.notifs.push_back(Grant({.kind = RewardKind::kBooster, .booster = pack->id, .cnt = pack->buy_cnt}));
  }
  UpdateBuffTexts(*cont_right_);
  notice_delay_.Restart();
}

// Extends whichever limit the level has, by time or by moves, and adds booster bonuses if the
// level has enough boosters for it.
void LevelManager::ContinueGame() {
  const GameData::ContinueParam& extra = data_->continue_param;
  Limit& limit = rules_->limit;
  if (limit.timed()) {
    limit.AddTime(extra.time);
  } else {
    limit.AddMoves(extra.moves);
    cont_left_->limit().ShowMoves();
  }
  if (ContinueGivesBoosters(*this)) {
    std::vector<RewardItem> items;
    for (const auto& button : cont_right_->buffs()) {
      items.push_back({.kind = RewardKind::kBooster, .booster = button->booster.id, .cnt = extra.bonus});
    }
    // The reference points into the queue, so nothing may be added to the queue until the icon has
    // been added to this notice.
    InfoNotify& notice = winds.notifs.emplace_back(GrantAll(items));
    notice.Add(limit.timed() ? "time_icon" : "moves_icon", limit.timed() ? extra.time : extra.moves);
  }
  winds.CloseWindsSlow();
}

}  // namespace torvane
