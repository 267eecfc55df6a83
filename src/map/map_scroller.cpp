#include "map/map_scroller.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "map/map_view.h"
#include "shell/config.h"

namespace torvane {
namespace {

constexpr int kDragSlack = 15;
constexpr int kFlickStep = 10;
constexpr int kTopSpeed = 30;
constexpr double kSmallScreenCm = 6;
constexpr double kClearance = 2;
constexpr double kLeastMapWidthCm = 8;  // Any narrower, and the tags are too small for a finger.

// One frame's move towards `target`.
double Toward(double position, double target) {
  const double gap = target - position;
  const double step = std::max(2.0, 0.15 * std::abs(gap));
  return std::abs(gap) <= step ? target : position + std::copysign(step, gap);
}

// One frame's move towards the range from `low` to `high`.
double Sprung(double position, double low, double high) { return Toward(position, std::clamp(position, low, high)); }

bool Overshoots(double position, double step, double low, double high) {
  return step > 0 ? position > high : position < low;
}

// A step of the finger, or none if it would take the map past the bound that it is heading for.
double Allowed(double step, double position, double low, double high) {
  return Overshoots(position + step, step, low, high) ? 0 : step;
}

Vec2 Clamped(Vec2 position, Vec2 low, Vec2 high) {
  return {std::clamp(position.x, low.x, high.x), std::clamp(position.y, low.y, high.y)};
}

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
  edge_ = {std::trunc(space - width), std::min(std::trunc(kStageHeight - cont_.PictureSize().y * scale), 0.0)};
  KeepToEdges();

  const Vec2 shine = cont_.shine().Position() * scale;
  cont_.y = std::max(-std::trunc(shine.y - kStageHeight / 2.0), low_.y);
  if (Config::IsPortrait()) {
    cont_.x = shine.x > space ? -std::trunc(shine.x + space / 2) : std::trunc(space / 2 - shine.x) / 2;
  } else if (!first) {
    cont_.x = 0;
  }
  beyond_ = true;
  aim_.reset();
  untouched_ = true;
  cont_.shine().SetScale(1);
  cont_.ArrowFix();
}

void MapScroller::KeepClear(const Rect& face, std::span<const Rect> buttons, bool glide) {
  const double scale = cont_.scale_x;
  const Vec2 rest = Clamped(cont_.Position(), low_, high_);
  const Rect seen(rest + face.Corner() * scale, face.Size() * scale);
  const auto clear = [&](Vec2 shift) {
    const Rect at(seen.Corner() + shift, seen.Size());
    const bool on_stage = at.x >= 0 && at.y >= 0 && at.Right() <= Config::space && at.Bottom() <= kStageHeight;
    return on_stage &&
           std::ranges::all_of(buttons, [&at](const Rect& button) { return at.Intersection(button).IsEmpty(); });
  };
  if (clear({})) return;

  // The shortest way out lines the face up with an edge of a button, of the stage or of the map's range.
  std::vector<double> across = {0, -seen.x, Config::space - seen.Right(), low_.x - rest.x, high_.x - rest.x};
  std::vector<double> down = {0, -seen.y, kStageHeight - seen.Bottom(), low_.y - rest.y, high_.y - rest.y};
  for (const Rect& button : buttons) {
    across.insert(across.end(), {button.x - kClearance - seen.Right(), button.Right() + kClearance - seen.x});
    down.insert(down.end(), {button.y - kClearance - seen.Bottom(), button.Bottom() + kClearance - seen.y});
  }
  // A place within the range is best; else the range grows to take in the nearest place where the face is clear.
  std::optional<Vec2> best;
  bool best_in_range = false;
  for (const double dx : across) {
    for (const double dy : down) {
      const Vec2 shift{dx, dy};
      if (!clear(shift)) continue;
      const bool in_range = Clamped(rest + shift, low_, high_) == rest + shift;
      const bool nearer = !best || std::hypot(dx, dy) < std::hypot(best->x, best->y);
      if (!best || (in_range && !best_in_range) || (in_range == best_in_range && nearer)) {
        best = shift;
        best_in_range = in_range;
      }
    }
  }
  if (!best) return;
  const Vec2 place = rest + *best;
  low_ = {std::min(low_.x, place.x), std::min(low_.y, place.y)};
  high_ = {std::max(high_.x, place.x), std::max(high_.y, place.y)};
  if (glide) {
    aim_ = place;
  } else {
    cont_.MoveTo(place);
    cont_.ArrowFix();
  }
}

void MapScroller::Press(const Touch& touch) {
  aim_.reset();
  untouched_ = false;
  finger_ = touch.id;
  reference_ = touch.position;
  drug_ = true;
  movy_ = inercio_ = false;
}

void MapScroller::HandleMove(const Touch& touch) {
  if (!drug_ || finger_ != touch.id) return;
  const Vec2 offset = touch.position - reference_;
  if (movy_) {
    const Vec2 step{Allowed(offset.x, cont_.x, low_.x, high_.x), Allowed(offset.y, cont_.y, low_.y, high_.y)};
    teo_y_ = static_cast<int>(step.y);
    cont_.MoveTo(cont_.Position() + step);
    cont_.ArrowFix();
  } else {
    teo_y_ = static_cast<int>(offset.y);
    movy_ = std::max(std::abs(offset.x), std::abs(offset.y)) > kDragSlack;
    if (movy_) KeepToEdges();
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

void MapScroller::KeepToEdges() {
  low_ = edge_;
  high_ = {};
}

void MapScroller::Step() {
  if (drug_) return;
  if (aim_) {
    Glide();
  } else if (beyond_) {
    SpringBack();
  }
  if (inercio_) Coast();
}

void MapScroller::Glide() {
  cont_.MoveTo({Toward(cont_.x, aim_->x), Toward(cont_.y, aim_->y)});
  cont_.ArrowFix();
  if (cont_.Position() == *aim_) aim_.reset();
}

void MapScroller::SpringBack() {
  const Vec2 next{Sprung(cont_.x, low_.x, high_.x), Sprung(cont_.y, low_.y, high_.y)};
  beyond_ = next != cont_.Position();
  cont_.MoveTo(next);
  cont_.ArrowFix();
}

void MapScroller::Coast() {
  cont_.y += inert_sp_;
  inert_sp_ = Overshoots(cont_.y, inert_sp_, low_.y, high_.y) ? 0 : inert_sp_ - (inert_sp_ > 0 ? 1 : -1);
  if (inert_sp_ != 0) return;
  inercio_ = false;
  beyond_ = true;
}

}  // namespace torvane
