/*
 * Holds the spin's decorations: the backdrop, the banner of best prizes and the shades around the
 * chosen box. Each is placed by a layout call and moved by short tweens between its resting and
 * its spinning state. The banner remembers which state it is in, because a layout during a spin
 * has to keep it out of sight.
 */
#include "screens/spin/scenery.h"

#include <algorithm>

#include "shell/config.h"

namespace torvane {
namespace {

constexpr double kBestItemStep = 110;
constexpr double kHalfBand = 40;

}  // namespace

SpinBackdrop::SpinBackdrop(const Atlas& atlas) {
  const auto blurred = AddPicture(atlas["spin_back"]);
  blurred->SetBlur(10);
  blurred->blend = Blend::kOpaque;
  back_2_ = AddPicture(atlas["spin_back"]);
  back_2_->alpha = 0.7;
}

void SpinBackdrop::AlignUI() { MoveTo({Config::CenterX() - (Config::IsPortrait() ? 150 : 0), kStageHeight / 2}); }

void SpinBackdrop::Recede() {
  Config::tweens().To(*this, 0.3, {.scale = 0.92}, {.ease = Ease::kInBack});
  // Fading the sharp copy uncovers the blurred one beneath it.
  Config::tweens().To(*back_2_, 0.3, {.alpha = 0}, {.ease = Ease::kInBack});
}

void SpinBackdrop::Return() {
  Config::tweens().To(*this, 1, {.scale = 1}, {.ease = Ease::kInBack});
  Config::tweens().To(*back_2_, 1, {.alpha = 1}, {.ease = Ease::kInBack});
}

BestPrizeStrip::BestPrizeStrip(const Atlas& atlas, std::span<const GiftData> best_prize) {
  AddPicture(atlas["carpet_full"], {.at = {0, 50}});
  CreateBestCont(best_prize);
  AddText("you_can_win_it", {.at = {0, 20}, .box = {420, 90}, .size = 34});
}

void BestPrizeStrip::AlignUI() {
  x = Config::CenterX();
  SetScale(1);
  if (Config::IsPortrait()) ShrinkToWidth(*this, 0.8 * Config::space);
  // While away, the banner has to lie its whole height above the stage, and a new scale can change
  // that height. The running slide is removed because it aims at the old one.
  if (!away_) return;
  Config::tweens().Remove(*this);
  y = -Height();
}

void BestPrizeStrip::SlideAway() {
  away_ = true;
  Config::tweens().To(*this, 0.5, {.y = -Height()});
}

void BestPrizeStrip::SlideBack() {
  away_ = false;
  Config::tweens().To(*this, 0.5, {.y = 0});
}

void BestPrizeStrip::CreateBestCont(std::span<const GiftData> best_prize) {
  // Centres the row on x = 0: three prizes stand at -110, 0 and 110. The signed size keeps the sum
  // right for an empty list too.
  Vec2 at{-kBestItemStep * static_cast<double>(std::ssize(best_prize) - 1) / 2, 100};
  for (const GiftData& prize : best_prize) {
    if (prize.item.kind == RewardKind::kUnlimitedHearts) {
      AddPicture(prize.icon, {.at = at, .scale = 0.7});
      AddPicture("endless", {.at = at});
    } else {
      AddPicture(prize.icon, {.at = at});
      AddLabel(std::to_string(prize.item.cnt), {.at = at, .box = {120, 55}, .size = 32});
    }
    at.x += kBestItemStep;
  }
}

Spotlight::Spotlight(const Atlas& atlas)
    : dark_left_(AddShade(atlas["spin_dark"])),
      dark_left_2_(AddShade(atlas["spin_dark_half"])),
      dark_right_(AddShade(atlas["spin_dark"])),
      dark_right_2_(AddShade(atlas["spin_dark_half"])) {
  // Its anchor is at the left, so mirrored it reaches leftwards from its x.
  dark_left_2_->scale_x = -1;
  // Starts unseen; CreateDark fades it in.
  alpha = 0;
}

// The soft shades go first, since the solid ones fill what they leave. For dark_x = 400 the soft
// ones start at 360 and 440; if each is 200 wide, the left solid one covers 0 to 160 and the right
// one starts at 640. Near an edge nothing is left to fill, and the width stops at 0.
void Spotlight::AimAt(double dark_x) {
  dark_left_2_->x = dark_x - kHalfBand;
  dark_right_2_->x = dark_x + kHalfBand;
  dark_left_->SetWidth(std::max(dark_left_2_->Bounds().x, 0.0));
  dark_right_->x = dark_right_2_->Bounds().Right();
  dark_right_->SetWidth(std::max(Config::space - dark_right_->x, 0.0));
}

// The particles arrive after 0.9 s at most and the box rises for 0.3 s, so the lid starts to open
// before this delay is over.
void Spotlight::CreateDark() { Config::tweens().To(*this, 0.7, {.alpha = 1}, {.delay = 1.5}); }

void Spotlight::HideDark() { Config::tweens().To(*this, 0.7, {.alpha = 0}); }

Rect Spotlight::LitBand() const { return {dark_left_2_->x, 0, dark_right_2_->x - dark_left_2_->x, kStageHeight}; }

Ref<Image> Spotlight::AddShade(const Region& picture) {
  auto shade = AddPicture(picture, {.anchor = kTopLeft});
  shade->SetHeight(kStageHeight);
  return shade;
}

}  // namespace torvane
