/*
 * Runs the upgrade shop: it loads levels and coins, builds a row for each upgrade and sells the
 * next level through a dialog. A touch on a buy button records the row and opens a confirmation or
 * a shortage window, according to the coins held. Agreeing deducts the price, raises the level,
 * redraws the row and writes the save. `cont_wind_` tells which mode the page is in: while it is
 * set, touches go to the dialog and the list can't be dragged.
 */
#include "prototype/upgrade_manager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "shell/config.h"
#include "shell/game.h"

namespace torvane {
namespace {

constexpr double kPageWidth = 640;
constexpr Vec2 kTopPanelSize{660, 120};
constexpr double kFadeSeconds = 0.5;
constexpr double kClosedScale = 0.5;

// Whatever the save holds, there is then one level for each upgrade, within its states, and no debt.
void AdoptUpgradeSave() {
  std::vector<int>& levels = Config::upgrade_save;
  levels = Config::my_so->Adopt(key::kUpgradeSave, levels);
  // New upgrades start at level 1, and surplus entries are dropped. The clamp below turns 0 into 1
  // and, with 5 states, 7 into 5; it needs at least one state in each upgrade. Rows index their
  // states by these levels, so this must run before they are built.
  levels.resize(Config::upgrades.size(), 1);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    levels[i] = std::clamp(levels[i], 1, static_cast<int>(Config::upgrades[i].states.size()));
  }
  Config::coins_total = std::max(Config::my_so->Adopt(key::kCoinsTotal, Config::coins_total), 0);
}

// `control` becomes the button's name, by which HandleTouch looks up the action.
void AddAnswer(Panel& window, std::string_view control, std::string_view label, double x) {
  window.AddButton(control, label, {.at = {x, 55}, .size = 25, .picture = "btn"});
}

void BuildConfirmation(Panel& window) {
  window.AddLabel("Do you want to buy this upgrade?", {.at = {0, -45}, .box = {500, 150}});
  AddAnswer(window, "yes", "YES!", -120);
  AddAnswer(window, "no", "NO", 120);
}

void BuildShortage(Panel& window) {
  window.AddLabel("Not enough coins", {.at = {0, -45}, .box = {300, 50}});
  AddAnswer(window, "go_bank", "Go to bank!", -120);  // The bank does not sell this currency, so it has no action.
  AddAnswer(window, "close", "CLOSE", 120);
}

}  // namespace

void UpgradeManager::InitUpgrade() {
  AdoptUpgradeSave();
  backdrop_ = AddCover("load_back");
  page_ = Add<Panel>();
  page_->pivot_x = kPageWidth / 2;
  cont_ = page_->Add<UpgradeList>();
  for (int i = 0; i < std::ssize(Config::upgrades); ++i) {
    // The row keeps a reference to its upgrade, so `Config::upgrades` must not be resized while
    // the page exists.
    tabs_.push_back(cont_->Add<Tab>(i, Config::upgrades[i], Config::upgrade_save[i]));
  }
  // Added after the list, so that it covers rows scrolled under it. AlignUI comes next, because it
  // measures the finished rows.
  AddTopPanel();
  AlignUI();

  controls.Add({{"yes", [this](DisplayObject&) { BuyUpgrade(); }},
                {"no", [this](DisplayObject&) { FadeUpgradeWindow(); }},
                {"close", [this](DisplayObject&) { FadeUpgradeWindow(); }}});
  Listen();
  Config::main->DarkFirst();
}

void UpgradeManager::AlignUI() {
  CoverStage(*backdrop_);
  page_->x = Config::CenterX();
  // Sized by the top panel, which is wider than the page: a space of 495 gives 0.75, and wide
  // stages stay at 1. Set this before calling PageCenter, which divides by it.
  page_->SetScale(std::min(Config::space / kTopPanelSize.x, 1.0));
  cont_->FitTo(2 * PageCenter().y);
  if (cont_wind_) cont_wind_->MoveTo(PageCenter());
  Screen::AlignUI();
}

void UpgradeManager::AddTopPanel() {
  const double middle = kTopPanelSize.y / 2;
  // Named, so that it takes the touches that would reach the buttons scrolled beneath it.
  page_->AddPicture("median_window", {.at = {kPageWidth / 2, middle}, .name = "panel"})->SetSize(kTopPanelSize);
  page_->AddButton("exit", "", {.at = {kPageWidth - 65, middle}, .picture = "exit_btn"})->SetSize({90, 90});
  page_->AddPicture("coin_tab", {.at = {120, middle}});
  coins_ = page_->AddLabel(std::to_string(Config::coins_total), {.at = {142, middle}, .box = {140, 60}, .size = 25});
}

void UpgradeManager::onTouch(const Touch& touch) {
  switch (touch.phase) {
    case TouchPhase::kBegan: return HandleTouch(touch);
    case TouchPhase::kMoved: return cont_->HandleMove(touch);
    case TouchPhase::kEnded: return cont_->EndDrag();
  }
}

void UpgradeManager::HandleTouch(const Touch& touch) {
  // Starts even when the finger lands on a button, so a drag may begin anywhere on the page.
  if (!cont_wind_) cont_->StartDrag(touch);
  DisplayObject* control = ControlUnder(touch);
  if (!control) return;

  if (cont_wind_) {
    controls.Run(control->name, *control);
  } else if (control->name.starts_with(Tab::kBuyPrefix)) {
    // The number after the prefix is the row's index: "buy_2" leads to `tabs_[2]`.
    OfferUpgrade(std::stoi(control->name.substr(Tab::kBuyPrefix.size())));
  } else if (control->name == "exit") {
    Config::main->CreateDark("from_upgrade_to_map");
  }
}

void UpgradeManager::OfferUpgrade(int index) {
  // Kept until the player answers, as the "yes" action is not told which row it is for.
  cur_buy_ = index;
  // Having exactly the price is enough. A row at its top level has a cost of 0 but no button, so
  // it isn't offered.
  CreateUpgradeWindow(tabs_[index]->cost <= Config::coins_total);
}

void UpgradeManager::CreateUpgradeWindow(bool enough) {
  cont_->touchable = false;
  // The touch that pressed the buy button also started a drag, which would keep the list from
  // gliding.
  cont_->EndDrag();

  cont_wind_ = page_->Add<Panel>();
  cont_wind_->AddPicture("median_window", {.name = "Dialog_window"});
  (enough ? BuildConfirmation : BuildShortage)(*cont_wind_);
  cont_wind_->MoveTo(PageCenter());
  cont_wind_->SetScale(kClosedScale);
  cont_wind_->alpha = 0;
  Config::tweens().To(*cont_wind_, kFadeSeconds, {.alpha = 1, .scale = 1});
}

void UpgradeManager::FadeUpgradeWindow() {
  cont_wind_->touchable = false;  // A window takes one answer.
  // `cont_wind_` stays set until the fade is over, so the list can't be dragged during that half
  // second.
  Config::tweens().To(*cont_wind_, kFadeSeconds, {.alpha = 0, .scale = kClosedScale}).Then(*this, [this] {
    CloseUpgradeWindow();
  });
}

void UpgradeManager::CloseUpgradeWindow() {
  std::exchange(cont_wind_, nullptr)->RemoveFromParent();
  // Undoes what CreateUpgradeWindow did to the list.
  cont_->touchable = true;
}

void UpgradeManager::BuyUpgrade() {
  // Must come before TransformUpgrade, since Up replaces `cost` with the price of the following
  // level. Only the confirmation has a "yes" button, and it appears when the coins cover the
  // price, so the total doesn't fall below zero.
  Config::coins_total -= tabs_[cur_buy_]->cost;
  TransformUpgrade(cur_buy_);
}

void UpgradeManager::TransformUpgrade(int index) {
  FadeUpgradeWindow();
  // Raised before use, so the row and the save get the same new level.
  tabs_[index]->Up(++Config::upgrade_save[index]);
  coins_->SetNumber(Config::coins_total);
  Config::my_so->Write(key::kUpgradeSave, Config::upgrade_save);
  Config::my_so->Write(key::kCoinsTotal, Config::coins_total);
  // Flushed once, after both the level and the reduced coins are written.
  Config::my_so->Flush();
}

// In the page's own units, so a page at half scale is twice as tall inside, and its centre lies
// twice as far down.
Vec2 UpgradeManager::PageCenter() const { return {kPageWidth / 2, kStageHeight / page_->scale_y / 2}; }

}  // namespace torvane
