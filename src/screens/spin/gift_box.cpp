/*
 * Animates one box through a cycle of CreateGift, Open and Recover, after which it can be filled
 * again. The lid is a clip driven by tweens of its frame, and the prize is a small panel that
 * rises out of the box and sinks back. Callbacks tell the caller when each movement has ended.
 */
#include "screens/spin/gift_box.h"

#include <utility>

#include "shell/config.h"

namespace torvane {
namespace {

constexpr double kOpenFrame = 3;
// The clip goes on from the open frame to this one to shut, so HatOut has to rewind it to 0 before
// the next opening.
constexpr double kShutFrame = 6;
constexpr Vec2 kGiftInside{110, 90};
constexpr double kInsideScale = 0.4;
constexpr double kGiftRise = 120;

}  // namespace

GiftBox::GiftBox(const Atlas& atlas, const ParticleConfig& fountain) {
  SetScale(kRestScale);
  const auto box_back = AddPicture(atlas["box_back"], {.anchor = kTopLeft, .name = "box"});

  box_hat_ = Add<Clip>(atlas.Frames("hat_"), 3);
  box_hat_->name = "box";
  box_hat_->loop = false;
  box_hat_->Pause();
  box_hat_->CenterPivot();
  box_hat_->MoveTo({box_back->Width() / 2, -35});

  ps_fly_ = Add<ParticleEmitter>(fountain, Config::atlas["part"]);
  ps_fly_->MoveTo({110, 60});

  gift_cont_ = Add<Panel>();
  gift_cont_->MoveTo(kGiftInside);
  gift_cont_->SetScale(kInsideScale);
  // Added after the prize's panel, so the box front hides the prize until it rises.
  AddPicture(atlas["box_red"], {.at = {0, 50}, .anchor = kTopLeft});
}

// Needs an empty panel: pictures are only added here, and HideGift is what removes them.
void GiftBox::CreateGift(const GiftData& gift) {
  gift_data_ = gift;
  gift_splash_ = gift_cont_->AddPicture("splash");
  gift_splash_->alpha = 0;
  gift_cont_->AddPicture(gift.icon);
  if (gift.item.kind == RewardKind::kUnlimitedHearts) {
    gift_cont_->AddPicture("endless");
  } else {
    gift_cont_->AddLabel(std::to_string(gift.item.cnt), {.at = {0, 28}, .box = {100, 80}, .size = 34});
  }
}

void GiftBox::Open(Flourish flourish, std::function<void()> on_risen) {
  HatOut(flourish);
  GiftOut(flourish, std::move(on_risen));
}

void GiftBox::Recover(std::function<void()> on_empty) {
  HideGift(std::move(on_empty));
  HatDown();
}

void GiftBox::HatOut(Flourish flourish) {
  box_hat_->frame = 0;
  Config::tweens().To(*box_hat_, 0.2, &Clip::frame, kOpenFrame).Then(*this, [this, flourish] { RunParts(flourish); });
}

void GiftBox::RunParts(Flourish flourish) {
  if (flourish == Flourish::kCool) ps_fly_->Start(2);
}

void GiftBox::GiftOut(Flourish flourish, std::function<void()> on_risen) {
  Tweens& tweens = Config::tweens();
  // The panel goes from y = 90 to -30 and grows from 0.4 to 1. The delay gives the lid, which
  // takes 0.2 s, time to open first.
  tweens.To(*gift_cont_, 1, {.y = kGiftInside.y - kGiftRise, .scale = 1}, {.delay = 0.5, .ease = Ease::kIn})
      .Then(*this, std::move(on_risen));
  // The rays stay at alpha 0 for a plain opening.
  if (flourish == Flourish::kPlain) return;
  tweens.To(*gift_splash_, 1.5, {.alpha = 1});
  tweens.To(*gift_splash_, 7, {.rotation = 6.27}, {.repeat = kForever});
}

// Waiting 0.3 s and moving for 0.2 s, the lid shuts just as the prize finishes sinking.
void GiftBox::HatDown() { Config::tweens().To(*box_hat_, 0.2, &Clip::frame, kShutFrame, {.delay = 0.3}); }

void GiftBox::HideGift(std::function<void()> on_empty) {
  Config::tweens()
      .To(*gift_cont_, 0.5, {.y = kGiftInside.y, .scale = kInsideScale}, {.ease = Ease::kIn})
      .Then(*this, [this, on_empty = std::move(on_empty)] {
        // Emptied before the callback runs, so the callback may already put in a new prize.
        gift_splash_.reset();
        gift_cont_->RemoveChildren();
        on_empty();
      });
}

}  // namespace torvane
