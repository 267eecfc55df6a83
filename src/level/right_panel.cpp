/*
 * Lays out the booster buttons and runs the ring and the cancel button that mark a chosen booster.
 * `ringed_` ties these together: it tells a first choice from a change, and it lets a new layout
 * carry the ring along.
 */
#include "level/right_panel.h"

#include <algorithm>

#include "shell/config.h"

namespace torvane {
namespace {

constexpr double kInset = RightPanel::kThickness / 2;
constexpr double kBoosterSide = 90;
constexpr double kBoosterStep = 108;
constexpr double kRingSeconds = 0.2;

}  // namespace

RightPanel::RightPanel(const GameData& data, const LevelData& level, int number) : int_cont_(Add<Panel>()) {
  std::for_each(level.buffs.rbegin(), level.buffs.rend(), [&](BoosterId id) {
    const BoosterData& booster = data.Booster(id);
    buffs_.push_back(int_cont_->Add<BuffBtn>(booster, BuffBtn::IsLockedOn(booster, number)));
  });
  // Added after the boosters, so that the ring is drawn over them.
  sel_buff_ = int_cont_->AddPicture("new_select_buff");
  sel_buff_->alpha = 0;
  AddButton("settings", "", {.at = {-kInset, -kInset}, .picture = "settings_new"});
  quit_btn_ = AddButton("quit_buff", "", {.picture = "quit_btn"});
  quit_btn_->visible = false;
}

void RightPanel::RebuildContRight() {
  if (Config::IsPortrait()) {
    // The stage's width in the panel's own units, so the strip's centre lands mid-stage at any
    // scale.
    const double length = Config::space / scale_x;
    int_cont_->MoveTo({-length / 2, -kInset});
    // Centres the row on the strip's origin: three boosters start at 108 * (1 - 3) / 2 = -108 and
    // stand at -108, 0 and 108.
    LineUpBoosters({kBoosterStep * static_cast<double>(1 - std::ssize(buffs_)) / 2, 0}, {kBoosterStep, 0});
    // A bar that has shrunk to fit the stage is just as long as its buttons need.
    quit_btn_->MoveTo({std::min(kInset - kMinLength, kInset / scale_x - length), -kInset});
  } else {
    // Divided by the scale, so that the strip starts 540 stage units above the panel's origin
    // however the panel is scaled.
    int_cont_->MoveTo({0, -540 / scale_y});
    LineUpBoosters(-Vec2{kBoosterSide, kBoosterSide} / 2, {0, kBoosterStep});
    quit_btn_->MoveTo({-kInset, -200});
  }
}

void RightPanel::LineUpBoosters(Vec2 first, Vec2 step) {
  for (int i = 0; i < std::ssize(buffs_); ++i) buffs_[i]->MoveTo(first + step * i);
  if (ringed_) sel_buff_->MoveTo(ringed_->Position());
}

void RightPanel::ShowSelection(const BuffBtn& button) {
  Tweens& tweens = Config::tweens();
  // Reads `ringed_` when it runs, which may be after the old ring has faded out.
  const auto ring = [this, &tweens] {
    sel_buff_->MoveTo(ringed_->Position());
    sel_buff_->alpha = 0;
    tweens.To(*sel_buff_, kRingSeconds, {.alpha = 1});
  };
  tweens.Remove(*sel_buff_);
  // With a booster already ringed, the cancel button is on show, so just the ring fades out and
  // comes back at its new place.
  if (std::exchange(ringed_, &button)) return tweens.To(*sel_buff_, kRingSeconds, {.alpha = 0}).Then(*this, ring);
  ring();

  // Stops a fade left by HideSelection, which would end by hiding the button again.
  tweens.Remove(*quit_btn_);
  quit_btn_->visible = true;
  quit_btn_->alpha = 0;
  quit_btn_->SetScale(0.5);
  tweens.To(*quit_btn_, 0.3, {.alpha = 1, .scale = 1.2});
  tweens.To(*quit_btn_, 0.3, {.scale = 1}, {.delay = 0.3});
}

void RightPanel::HideSelection() {
  Tweens& tweens = Config::tweens();
  ringed_ = nullptr;
  // Also drops a ring move that ShowSelection has pending, which would follow `ringed_`, now null.
  tweens.Remove(*sel_buff_);
  tweens.To(*sel_buff_, kRingSeconds, {.alpha = 0});

  tweens.Remove(*quit_btn_);
  tweens.To(*quit_btn_, 0.2, {.scale = 1.2});
  tweens.To(*quit_btn_, 0.2, {.alpha = 0, .scale = 0.5}, {.delay = 0.2}).Then(*this, [this] {
    quit_btn_->visible = false;
  });
}

}  // namespace torvane
