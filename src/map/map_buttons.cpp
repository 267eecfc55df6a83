/*
 * Builds the map's edge buttons once and places and scales them again on each layout. The advert
 * banner comes later through TakeAdvert, so AlignUI and AdvertReach both allow for having none.
 * SizeAdvert derives the banner's resting size from the invite button, and AlignUI then starts a
 * pulse from that size.
 */
#include "map/map_buttons.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "shell/config.h"

namespace torvane {
namespace {

constexpr double kAdvertPulse = 1.2;

}  // namespace

MapButtons::MapButtons()
    : cont_right_(Add<Panel>()), invite_button_(AddPicture("invite_friends_btn", {.name = "invite_btn"})) {
  constexpr Vec2 kPost{-170, -62};
  cont_right_->AddPicture("settings_new", {.at = {-62, -60}, .name = "settings"});
  cont_right_->AddPicture("spin_icon", {.at = {-62, -166}, .name = "spin_btn"});
  post_view_ = {.postButton = cont_right_->AddPicture("empty_btn", {.at = kPost, .name = "postgift"}),
                .gift_img = cont_right_->AddPicture("gift", {.at = kPost + Vec2{0, -3}, .scale = 0.8}),
                .post_txt = cont_right_->AddLabel("", {.at = kPost + Vec2{0, 28}, .box = {129, 36}, .size = 19})};
  Config::tweens().To(*post_view_.gift_img, 1, {.scale = 1},
                      {.ease = Ease::kOutElastic, .repeat = kForever, .reverse = true});
}

void MapButtons::AlignUI() {
  cont_right_->MoveTo({Config::space, kStageHeight});
  cont_right_->SetScale(MapButtonScale());
  invite_button_->MoveTo(Config::IsPortrait() ? Vec2{40, 90} : Vec2{50, 150});
  invite_button_->SetScale(MapButtonScale());
  if (!banner_) return;
  // The old pulse would go on writing scale_y, so it ends before SizeAdvert sets the resting scale
  // that the new pulse multiplies.
  Config::tweens().Remove(*banner_);
  banner_->y = kStageHeight;
  SizeAdvert();
  Config::tweens().To(*banner_, 1, {.scale_y = kAdvertPulse * banner_->scale_y},
                      {.ease = Ease::kInElastic, .repeat = kForever, .reverse = true});
}

void MapButtons::TakeAdvert(Ref<Image> banner, Ref<Image> splash) {
  banner_ = std::move(banner);
  splash_ = std::move(splash);
  SizeAdvert();
}

// The longer side of the picture takes the measure, so that a tall one hides no button and no level of the map.
void MapButtons::SizeAdvert() const {
  const Vec2 size = banner_->region().Size();
  // With an invite region 100 wide, a scale of 0.6 and a picture of 300 by 450, this gives 90 /
  // 450 = 0.2, a banner of 60 by 90.
  banner_->SetScale(1.5 * invite_button_->region().Width() * MapButtonScale() / std::max(size.x, size.y));
  splash_->SetScale(Config::IsPortrait() ? banner_->scale_x : 1);
}

std::optional<Rect> MapButtons::AdvertReach() const {
  const Image* banner = banner_.get();
  if (!banner || banner->Parent() != Parent() || !banner->visible) return std::nullopt;
  // The pulse changes scale_y alone, so scale_x still tells the resting size at any moment; a
  // resting height of 90 reserves 108.
  const Vec2 size = banner->region().Size() * std::abs(banner->scale_x);
  const double tallest = size.y * kAdvertPulse;
  return Rect{banner->x, kStageHeight - tallest, size.x, tallest};
}

double MapButtonScale() { return Config::IsPortrait() ? 0.6 : 0.9; }

}  // namespace torvane
