/*
 * Builds the bank in InitBank and places it in AlignUI, which can run again because scales and
 * mirroring are set afresh. Touching a lot's button grants its coins at once and queues notices in
 * winds, and Framer shows them a few frames later. While windows are open the hooks keep the rows
 * from taking touches. isolate_, set from the mode, decides both the cover behind the frame and
 * the way out.
 */
#include "screens/bank/bank_manager.h"

#include "screens/bank/bank_header.h"
#include "screens/prize_windows.h"
#include "shell/arithmetic.h"
#include "shell/coins.h"
#include "shell/config.h"
#include "shell/game.h"
#include "shell/rewards.h"
#include "shell/window_frame.h"

namespace torvane {
namespace {

constexpr double kFrameScale = 0.6;
constexpr double kRowStep = 105;
constexpr int kNoticeFrames = 5;

}  // namespace

BankManager::BankManager() : BankScreen(kPrizeWindows) {}

void BankManager::InitBank(Mode mode, int lack) {
  isolate_ = mode == Mode::kIsolate;
  // Added first, so that the frame, the hoards, the header and the lots all lie over it.
  shield_ = AddCover(isolate_ ? "empty" : "load_back");
  frame_ = Add<WindowFrame>();
  for (Ref<Image>& hoard : hoards_) hoard = AddPicture("hoard", {.anchor = {0.5, 1}});
  header_ = Add<BankHeader>(lack);
  CreateLots();
  Config::main->DarkFirst();

  controls.Add(
      {{"no_bank", [this](DisplayObject&) { Leave(); }},
       {"take_lot", [this](DisplayObject& button) { RunReward(static_cast<BankTab*>(button.Parent())->lot); }}});
  winds.hooks.before_open = [this] { cont_->touchable = false; };
  winds.hooks.on_empty = [this] { cont_->touchable = true; };
  Listen();
  AlignUI();
}

void BankManager::AlignUI() {
  CoverStage(*shield_);
  frame_->Fit({0, 0, Config::space, kStageHeight}, kFrameScale);
  frame_->FitBody({12, 10, Config::space - 24, kStageHeight - 20});
  header_->AlignUI();
  AlignLots();
  AlignHoards();
  BankScreen::AlignUI();
}

void BankManager::CreateLots() {
  cont_ = Add<Container>();
  // Puts the container's pivot near the middle of a row, so that MoveTo with CenterX centres the
  // rows.
  cont_->pivot_x = BankTab::kWidth / 2 - 2;
  for (const BankLot& lot : Config::locs->bank) {
    const auto row = cont_->Add<BankTab>(lot);
    // The size before the push is the row's index, so rows stand at 0, 105, 210 and so on.
    row->y = kRowStep * static_cast<double>(bank_lots_.size());
    bank_lots_.push_back(row);
  }
}

void BankManager::AlignLots() {
  cont_->MoveTo({Config::CenterX(), 100});
  // Drops the scale of an earlier layout before the width is fitted anew.
  cont_->SetScale(1);
  if (Config::IsPortrait()) {
    const double walls = 2 * Config::atlas["wall_right"].Width() * kFrameScale;
    ScaleToWidth(*cont_, Config::space - walls + 16.0 * Config::ScreenHeight / kStageHeight);
  }
  ShrinkToWidth(*cont_, Config::space);
}

// Treasure lies in the room that the lots leave: on both sides of them, or under them on an upright screen.
void BankManager::AlignHoards() {
  // Runs after AlignLots, since it reads where the lots ended up. With lots starting at x = 220,
  // room is 200, so the left hoard is centred at 120 and the right one as far from the other edge.
  // Upright, at a space of 600, room is 560 and the single visible hoard is centred at 300.
  constexpr double kWall = 20;
  constexpr double kLeastRoom = 130;
  const bool beside = !Config::IsPortrait();
  const double room = beside ? cont_->Bounds().x - kWall : Config::space - 2 * kWall;
  const auto& [left, right] = hoards_;
  for (const Ref<Image>& hoard : hoards_) {
    hoard->SetScale(1);
    ShrinkToWidth(*hoard, room);
    hoard->y = kStageHeight - 2 * kWall;
  }
  left->x = kWall + room / 2;
  right->x = Config::space - left->x;
  // Mirrors the right hoard. SetScale(1) above undoes the last mirroring, so a repeated layout
  // doesn't flip it back.
  right->scale_x = -right->scale_x;
  left->visible = room >= kLeastRoom;
  right->visible = left->visible && beside;
}

void BankManager::RunReward(const BankLot& lot) {
  // The sum of bought and bonus coins is capped instead of overflowing.
  winds.notifs.push_back(Grant({.kind = RewardKind::kCoins, .cnt = SaturatingAdd(lot.buy_cnt, lot.bonus_cnt)}));
  if (lot.unlimited_hearts) winds.notifs.push_back(Grant({.kind = RewardKind::kUnlimitedHearts}));
  MarkBuyer();
  header_->ShowCoins();
  // Another take during the wait starts the count again, and its notices join those already
  // queued.
  wait_notif_ = kNoticeFrames;
}

void BankManager::Leave() const {
  if (isolate_) {
    Config::main->EraseBank();
  } else {
    Config::main->CreateDark("from_bank_to_map");
  }
}

void BankManager::Framer() {
  // Testing for a positive count first keeps it at 0 when idle, so CheckNotifs runs once for each
  // countdown.
  if (wait_notif_ > 0 && --wait_notif_ == 0) winds.CheckNotifs();
}

}  // namespace torvane
