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
constexpr double kShortfall = 15;       // How far short of a bound a drag may stop: the finger's step that passed it.
constexpr int kWideningRounds = 4;      // Each round brings the tags that the last one moved as near the middle.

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

// The middle of the stage.
Vec2 Middle() { return {Config::CenterX(), kStageHeight / 2.0}; }

Vec2 Clamped(Vec2 position, Vec2 low, Vec2 high) {
  return {std::clamp(position.x, low.x, high.x), std::clamp(position.y, low.y, high.y)};
}

// The places along one axis, from `from` to `to` and taking in both, where an edge of a face (`near` and `far`, with
// the map at the origin) meets one of `lines`, or comes a step short of it or past it.
std::vector<double> Places(double from, double to, double near, double far, std::span<const double> lines) {
  const auto [low, high] = std::minmax(from, to);
  std::vector<double> places = {low, high};
  for (const double line : lines) {
    for (const double edge : {near, far}) {
      for (const double step : {0.0, kShortfall, -kShortfall}) {
        const double place = line - edge + step;
        if (place >= low && place <= high) places.push_back(place);
      }
    }
  }
  return places;
}

// Where a drag towards `place` may stop: within a step of it, in the range from `low` to `high`.
Rect Around(Vec2 place, Vec2 low, Vec2 high) {
  const Vec2 step{kShortfall, kShortfall};
  const Vec2 from = Clamped(place - step, low, high);
  return {from, Clamped(place + step, low, high) - from};
}

// Whether `face`, a stage rectangle with the map at the origin, lies clear of every one of `buttons` wherever among
// `places` the map is.
bool ClearAt(const Rect& face, const Rect& places, std::span<const Rect> buttons) {
  const Rect swept(face.Corner() + places.Corner(), face.Size() + places.Size());
  return std::ranges::all_of(buttons, [&swept](const Rect& button) { return swept.Intersection(button).IsEmpty(); });
}

bool OnStage(const Rect& rect) {
  return rect.x >= 0 && rect.y >= 0 && rect.Right() <= Config::space && rect.Bottom() <= kStageHeight;
}

double Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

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
  // It comes to rest within the map's own edges, as a spring-back would bring it, whatever room the tags may need.
  aim_ = Clamped(cont_.Position(), edge_, {});
  beyond_ = true;
  untouched_ = true;
  cont_.shine().SetScale(1);
  cont_.ArrowFix();
}

void MapScroller::Widen(std::span<const Rect> faces, std::span<const Rect> buttons) {
  KeepToEdges();
  for (int round = 0; round < kWideningRounds; ++round) {
    bool widened = false;
    for (const Rect& face : faces) widened = Uncover(face, buttons) || widened;
    if (!widened) break;
  }
  beyond_ = true;
}

bool MapScroller::Uncover(const Rect& face, std::span<const Rect> buttons) {
  const double scale = cont_.scale_x;
  const Rect seen(face.Corner() * scale, face.Size() * scale);  // With the map at the origin.
  const auto clear = [&](Vec2 place, Vec2 low, Vec2 high) {
    return OnStage({seen.Corner() + place, seen.Size()}) && ClearAt(seen, Around(place, low, high), buttons);
  };
  const Vec2 centred = Middle() - seen.Center();
  const Vec2 rest = Clamped(centred, low_, high_);
  if (clear(rest, low_, high_)) return false;

  std::vector<double> columns;
  std::vector<double> rows;
  for (const Rect& button : buttons) {
    columns.insert(columns.end(), {button.x - kClearance, button.Right() + kClearance});
    rows.insert(rows.end(), {button.y - kClearance, button.Bottom() + kClearance});
  }
  const auto across = [&](double from, double to) { return Places(from, to, seen.x, seen.Right(), columns); };
  const auto down = [&](double from, double to) { return Places(from, to, seen.y, seen.Bottom(), rows); };
  // Elsewhere in the range the tag may lie clear, a step to every side included.
  for (const double x : across(low_.x, high_.x)) {
    for (const double y : down(low_.y, high_.y)) {
      if (clear({x, y}, low_, high_)) return false;
    }
  }
  // If not, the range grows towards the middle as little as it takes for the place nearest the middle to be clear.
  std::optional<Vec2> best;
  for (const double x : across(rest.x, centred.x)) {
    for (const double y : down(rest.y, centred.y)) {
      const Vec2 place{x, y};
      const Vec2 low{std::min(low_.x, x), std::min(low_.y, y)};
      const Vec2 high{std::max(high_.x, x), std::max(high_.y, y)};
      const bool nearer = !best || Distance(place, rest) < Distance(*best, rest);
      if (nearer && clear(place, low, high)) best = place;
    }
  }
  if (!best) return false;
  // Whole units, as the map's own bounds are.
  low_ = {std::min(low_.x, std::floor(best->x)), std::min(low_.y, std::floor(best->y))};
  high_ = {std::max(high_.x, std::ceil(best->x)), std::max(high_.y, std::ceil(best->y))};
  return true;
}

void MapScroller::KeepClear(const Rect& face, std::span<const Rect> buttons, bool glide) {
  const double scale = cont_.scale_x;
  const Vec2 rest = aim_.value_or(Clamped(cont_.Position(), low_, high_));
  const Rect seen(rest + face.Corner() * scale, face.Size() * scale);
  const auto clear = [&](Vec2 shift) {
    const Rect at(seen.Corner() + shift, seen.Size());
    return OnStage(at) && ClearAt(at, {}, buttons);
  };
  if (clear({})) return;

  // The shortest way out lines the face up with an edge of a button, of the stage or of the range, or brings it as near
  // the middle of the stage as the range goes, where the range has room for it to lie clear.
  const Vec2 centred = Clamped(Middle() - seen.Center() + rest, low_, high_) - rest;
  std::vector<double> across = {0, centred.x, -seen.x, Config::space - seen.Right(), low_.x - rest.x, high_.x - rest.x};
  std::vector<double> down = {0, centred.y, -seen.y, kStageHeight - seen.Bottom(), low_.y - rest.y, high_.y - rest.y};
  for (const Rect& button : buttons) {
    across.insert(across.end(), {button.x - kClearance - seen.Right(), button.Right() + kClearance - seen.x});
    down.insert(down.end(), {button.y - kClearance - seen.Bottom(), button.Bottom() + kClearance - seen.y});
  }
  std::optional<Vec2> best;
  for (const double dx : across) {
    for (const double dy : down) {
      const Vec2 shift{dx, dy};
      const bool in_range = Clamped(rest + shift, low_, high_) == rest + shift;
      const bool nearer = !best || std::hypot(dx, dy) < std::hypot(best->x, best->y);
      if (in_range && nearer && clear(shift)) best = shift;
    }
  }
  if (!best) return;
  const Vec2 place = rest + *best;
  if (glide) {
    aim_ = place;
  } else {
    aim_.reset();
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
