/*
 * Runs a spin as a chain of callbacks: a touch on a box pays and draws the prize, particles fly to
 * the box, it rises and opens, and then the other boxes open and the get button appears. Taking
 * the prize shows a notice, and once the windows are empty ReturnStart puts everything back. From
 * the choice until the boxes have recovered, neither another box nor the quit button can be
 * touched. The prize stays in the chosen box until it is granted.
 */
#include "screens/spin/spin_manager.h"

#include "screens/prize_windows.h"
#include "screens/spin/box_row.h"
#include "screens/spin/scenery.h"
#include "screens/spin/status_plank.h"
#include "shell/coins.h"
#include "shell/config.h"
#include "shell/game.h"
#include "shell/rewards.h"

namespace torvane {
namespace {

constexpr double kButtonY = 560;

}  // namespace

SpinManager::SpinManager() : SpinScreen(kPrizeWindows) {}

void SpinManager::InitSpin() {
  CreateGifts();
  const Atlas atlas = Config::CreateAtlas("spin_atlas", "spin_atlas.png");
  back_cont_ = Add<SpinBackdrop>(atlas);
  box_cont_ = Add<BoxRow>(atlas, data_->part_box);
  best_cont_ = Add<BestPrizeStrip>(atlas, data_->daily_spin.best_prize);
  status_cont_ = Add<StatusPlank>(atlas);
  ps_fly_ = Add<ParticleEmitter>(data_->part_fly, Config::atlas["part"]);
  quitButton_ = AddButton("quit_btn", "", {.at = {0, kButtonY}, .picture = "exit_btn"});
  // Added after the rest of the scenery and before the get button, so the shade darkens everything
  // but that button.
  dark_cont_ = Add<Spotlight>(atlas);
  getButton_ = AddButton("get_btn", Config::Text("get_spin_reward"), {.at = {0, kButtonY}, .size = 34});
  // Both are switched off: OpenAll makes the button visible at once but touchable only when its
  // fade has ended.
  getButton_->visible = getButton_->touchable = false;
  Config::main->DarkFirst();

  AddControls();
  Listen();
  // Comes last, because it uses every part created above.
  AlignUI();
}

// The prizes, like the rest of the game data, are those of the moment the screen opens: a download changes them from
// the next visit.
void SpinManager::CreateGifts() { data_ = Config::locs; }

void SpinManager::AlignUI() {
  back_cont_->AlignUI();
  box_cont_->AlignUI();
  best_cont_->AlignUI();
  status_cont_->AlignUI();
  AlignButtons();
  // There is no chosen box before the first spin, and AimPoint needs one. Later the band has to
  // follow the box to its new place.
  if (box_cont_->aim_box()) dark_cont_->AimAt(box_cont_->AimPoint().x);
  SpinScreen::AlignUI();
}

void SpinManager::AddControls() {
  controls.Add({{"quit_btn", [](DisplayObject&) { Config::main->CreateDark("from_spin_to_map"); }},
                {"box", [this](DisplayObject& picture) { RunChooseBox(picture); }},
                {"get_btn", [this](DisplayObject&) { RunReward(); }}});
  // Closing the last notice is what ends a spin; the boxes go back half a second later.
  winds.hooks.on_empty = [this] { Config::tweens().After(0.5, *this, [this] { ReturnStart(); }); };
}

void SpinManager::AlignButtons() {
  const bool portrait = Config::IsPortrait();
  quitButton_->SetScale(portrait ? PixelScale() : 1);
  // In portrait the button's right edge stays 5 from the stage's edge: at a space of 600 and a
  // width of 80 its middle is at 555.
  quitButton_->x = Config::space - (portrait ? 5 + quitButton_->Width() / 2 : 80);
  getButton_->SetScale(portrait ? 0.6 : 1);
  getButton_->x = Config::CenterX();
}

void SpinManager::EnableQuit(bool enabled) {
  quitButton_->touchable = enabled;
  quitButton_->alpha = enabled ? 1 : 0.5;
}

// Returns false only when the coins could not be spent, and then no spin starts. A free spin
// begins the countdown instead, which also clears spin_free, so the next one costs coins.
bool SpinManager::PayForChoice() {
  if (Config::spin_free) {
    status_cont_->CreateSpinTime();
    return true;
  }
  if (!SpendCoins(Config::spin_cost)) return false;
  Config::CreatePocket(std::to_string(Config::base_cnt + Config::cur_lev + 1), "spinForCoins");
  Config::checkInternetConnection();
  return true;
}

void SpinManager::Framer() { status_cont_->Framer(); }

void SpinManager::RunChooseBox(const DisplayObject& picture) {
  const DailySpinData& tables = data_->daily_spin;
  // The tables are checked before paying, so an empty one costs the player nothing. Both are
  // needed: GetGift must not be given an empty table, and OpenOthers draws from each.
  if (tables.prize.empty() || tables.demo_prize.empty() || !PayForChoice()) return;

  // The prize is settled here, before anything moves; the later stages only show it.
  box_cont_->Choose(picture, GetGift(tables.prize, Config::random));
  // Taken after Choose, which sets the box that AimPoint refers to.
  const Vec2 target = box_cont_->AimPoint();
  dark_cont_->AimAt(target.x);
  dark_cont_->CreateDark();
  EnableQuit(false);
  CreateFly(target);
  best_cont_->SlideAway();
}

// The two axes ease differently, which bends the flight into a hook.
void SpinManager::CreateFly(Vec2 target) {
  Random& random = Config::random;
  const double delay = random.Between(0, 0.3);
  // Each flight ends up to 20 away from the aim on either axis, so flights differ a little.
  const Vec2 goal = target + Vec2{random.Between(-20, 20), random.Between(-20, 20)};
  ps_fly_->MoveEmitterTo(status_cont_->CostPosition());
  ps_fly_->Start();

  Tweens& tweens = Config::tweens();
  tweens.To(*ps_fly_, 0.6, &ParticleEmitter::emitter_x, goal.x, {.delay = delay, .ease = Ease::kInBack});
  // Both tweens share delay and length, so one callback is enough. With a delay of 0.2 s the
  // particles arrive after 0.8 s.
  tweens.To(*ps_fly_, 0.6, &ParticleEmitter::emitter_y, goal.y, {.delay = delay, .ease = Ease::kIn})
      .Then(*this, [this] { BoxArrived(); });
}

void SpinManager::BoxArrived() {
  ps_fly_->Start(0.5);
  box_cont_->Raise([this] { OpenBox(); });
  back_cont_->Recede();
}

void SpinManager::OpenBox() {
  ps_fly_->Start(0.2);
  // The other boxes wait until the chosen prize has fully risen.
  box_cont_->aim_box()->Open(GiftBox::Flourish::kCool, [this] { OpenAll(); });
}

void SpinManager::OpenAll() {
  box_cont_->OpenOthers(data_->daily_spin);
  getButton_->visible = true;
  getButton_->alpha = 0;
  Tweens& tweens = Config::tweens();
  // The button can be touched 1.5 s after the other boxes start to open, once it is fully visible.
  tweens.To(*getButton_, 0.5, {.alpha = 1}, {.delay = 1}).Then(*this, [this] { getButton_->touchable = true; });
  tweens.To(*status_cont_, 0.5, {.alpha = 0});
}

void SpinManager::RunReward() {
  // Switched off before granting, so that a second touch can't grant the prize again.
  getButton_->touchable = false;
  const RewardItem& prize = box_cont_->aim_box()->gift_data().item;
  // A prize of a kind that the game does not know grants nothing, so no notice holds the spin up.
  if (!prize.IsKnown()) return ReturnStart();
  winds.notifs.push_back(Grant(prize));
  // Control comes back through the on_empty hook set in AddControls.
  winds.CheckNotifs();
}

// Reached from the hook after a notice, or directly when there is none.
void SpinManager::ReturnStart() {
  dark_cont_->HideDark();
  best_cont_->SlideBack();
  Tweens& tweens = Config::tweens();
  tweens.To(*getButton_, 0.5, {.alpha = 0}).Then(*this, [this] { getButton_->visible = false; });
  tweens.To(*status_cont_, 0.5, {.alpha = 1});
  back_cont_->Return();
  // The boxes take touches again just before this callback brings back the quit button.
  box_cont_->Recover([this] { EnableQuit(true); });
}

}  // namespace torvane
