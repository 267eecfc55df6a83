/*
 * Finds where a figure made of rectangles can stand closest to a wanted place, inside the room and
 * clear of the obstacles. Each pair of part and obstacle becomes one barred area for the figure's
 * origin, so a place is tested as a single point.
 */
#include "level/free_place.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace torvane {
namespace {

constexpr double kGap = 6;

// The places at which the part would overlap the obstacle.
Rect Barred(const Rect& part, const Rect& obstacle) {
  // A part from x = 0 to 40 and an obstacle from 100 to 150 bar the origin between 60 and 150.
  return {obstacle.x - part.Right(), obstacle.y - part.Bottom(), obstacle.width + part.width,
          obstacle.height + part.height};
}

}  // namespace

std::optional<Vec2> NearestFreePlace(Vec2 wanted, std::span<const Rect> parts, std::span<const Rect> obstacles,
                                     const Rect& room) {
  // There must be at least one part.
  Rect whole = parts.front();
  for (const Rect& part : parts) whole = whole.Union(part);
  const Rect allowed{room.Corner() - whole.Corner(), room.Size() - whole.Size()};
  if (allowed.IsEmpty()) return std::nullopt;

  // On each axis the answer is either the wanted value or lies against something.
  std::vector<Rect> barred;
  std::vector<double> xs = {wanted.x};
  std::vector<double> ys = {wanted.y};
  for (const Rect& part : parts) {
    for (const Rect& obstacle : obstacles) {
      const Rect& area = barred.emplace_back(Barred(part, obstacle));
      xs.insert(xs.end(), {area.x - kGap, area.Right() + kGap});
      ys.insert(ys.end(), {area.y - kGap, area.Bottom() + kGap});
    }
  }

  const auto distance = [wanted](Vec2 place) { return std::hypot(place.x - wanted.x, place.y - wanted.y); };
  std::optional<Vec2> best;
  for (const double x : xs) {
    for (const double y : ys) {
      const Vec2 place{std::clamp(x, allowed.x, allowed.Right()), std::clamp(y, allowed.y, allowed.Bottom())};
      // Tested after the clamp, which can push a candidate back into a barred area.
      if (std::ranges::any_of(barred, [place](const Rect& area) { return area.Contains(place); })) continue;
      if (!best || distance(place) < distance(*best)) best = place;
    }
  }
  return best;
}

}  // namespace torvane
