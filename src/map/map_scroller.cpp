#include "map/map_scroller.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "map/map_view.h"
#include "shell/config.h"

namespace torvane {
namespace {

constexpr int kDragSlack = 15;
constexpr int kFlickStep = 10;
constexpr int kTopSpeed = 30;
constexpr double kSmallScreenCm = 6;
constexpr double kLeastMapWidthCm = 8;  // Any narrower, and the tags are too small for a finger.

// One frame's move towards the range from `low` to 0.
double Sprung(double position, double low) {
  const double gap = std::clamp(position, low, 0.0) - position;
  const double step = std::max(2.0, 0.15 * std::abs(gap));
  return std::abs(gap) <= step ? std::clamp(position, low, 0.0) : position + std::copysign(step, gap);
}

bool Overshoots(double position, double step, double low) { return step > 0 ? position > 0 : position < low; }

// A step of the finger, or none if it would take the map past the bound that it is heading for.
double Allowed(double step, double position, double low) { return Overshoots(position + step, step, low) ? 0 : step; }

}  // namespace

// In landscape the map glides in from this first place.
MapScroller::MapScroller(MapView& cont) : cont_(cont) {
  const bool small_screen = Config::Centimetres(Config::ScreenHeight) <= kSmallScreenCm;
  const double scale = small_screen ? Config::space / cont.PictureSize().x : 1;
  cont.x = -std::trunc(cont.shine().x * scale + Config::CenterX());
}

void MapScroller::AlignUI(bool first) {
  const double space = Config::space;
  const double zoom = Config::IsPortrait() ? kLeastMapWidthCm / Config::Centimetres(Config::ScreenWidth) : 1;
  const double width = space * std::max(zoom, 1.0);
  const double scale = width / cont_.PictureSize().x;
  cont_.SetScale(scale);
  low_ = {std::trunc(space - width), std::min(std::trunc(kStageHeight - cont_.PictureSize().y * scale), 0.0)};

  const Vec2 shine = cont_.shine().Position() * scale;
  cont_.y = std::max(-std::trunc(shine.y - kStageHeight / 2.0), low_.y);
  if (Config::IsPortrait()) {
    cont_.x = shine.x > space ? -std::trunc(shine.x + space / 2) : std::trunc(space / 2 - shine.x) / 2;
  } else if (!first) {
    cont_.x = 0;
  }
  beyond_ = true;
  cont_.shine().SetScale(1);
  cont_.ArrowFix();
}

void MapScroller::Press(const Touch& touch) {
  finger_ = touch.id;
  reference_ = touch.position;
  drug_ = true;
  movy_ = inercio_ = false;
}

void MapScroller::HandleMove(const Touch& touch) {
  if (!drug_ || finger_ != touch.id) return;
  const Vec2 offset = touch.position - reference_;
  if (movy_) {
    const Vec2 step{Allowed(offset.x, cont_.x, low_.x), Allowed(offset.y, cont_.y, low_.y)};
    teo_y_ = static_cast<int>(step.y);
    cont_.MoveTo(cont_.Position() + step);
    cont_.ArrowFix();
  } else {
    teo_y_ = static_cast<int>(offset.y);
    movy_ = std::max(std::abs(offset.x), std::abs(offset.y)) > kDragSlack;
  }
  if (movy_) reference_ = touch.position;
}

void MapScroller::Release(const Touch& touch) {
  if (finger_ != touch.id) return;
  finger_.reset();
  EndDrag();
  if (std::abs(teo_y_) <= kFlickStep) return;
  inercio_ = true;
  inert_sp_ = std::clamp(std::exchange(teo_y_, 0), -kTopSpeed, kTopSpeed);
}

void MapScroller::EndDrag() {
  drug_ = false;
  beyond_ = true;
}

void MapScroller::Step() {
  if (drug_) return;
  if (beyond_) SpringBack();
  if (inercio_) Coast();
}

void MapScroller::SpringBack() {
  const Vec2 next{Sprung(cont_.x, low_.x), Sprung(cont_.y, low_.y)};
  beyond_ = next != cont_.Position();
  cont_.MoveTo(next);
  cont_.ArrowFix();
}

void MapScroller::Coast() {
  cont_.y += inert_sp_;
  inert_sp_ = Overshoots(cont_.y, inert_sp_, low_.y) ? 0 : inert_sp_ - (inert_sp_ > 0 ? 1 : -1);
  if (inert_sp_ != 0) return;
  inercio_ = false;
  beyond_ = true;
}

}  // namespace torvane
