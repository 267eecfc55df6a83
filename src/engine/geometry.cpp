/*
 * Combines rectangles by their edges and maps them by their two side vectors, without visiting all
 * four corners.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace torvane {

Rect Rect::Union(const Rect& other) const {
  const Vec2 corner{std::min(x, other.x), std::min(y, other.y)};
  return {corner, Vec2{std::max(Right(), other.Right()), std::max(Bottom(), other.Bottom())} - corner};
}

Rect Rect::Intersection(const Rect& other) const {
  const Vec2 corner{std::max(x, other.x), std::max(y, other.y)};
  const Vec2 size = Vec2{std::min(Right(), other.Right()), std::min(Bottom(), other.Bottom())} - corner;
  return {corner, {std::max(size.x, 0.0), std::max(size.y, 0.0)}};
}

Rect Transform::Enclose(const Rect& rect) const {
  const Vec2 across = x_axis * rect.width;
  const Vec2 down = y_axis * rect.height;
  // How far the mapped rectangle reaches left of and above its mapped corner. A quarter turn takes
  // a 4 by 2 rectangle to across (0, 4) and down (-2, 0), so the overhang is (-2, 0) and the size
  // 2 by 4.
  const Vec2 overhang{std::min(across.x, 0.0) + std::min(down.x, 0.0), std::min(across.y, 0.0) + std::min(down.y, 0.0)};
  return {Apply(rect.Corner()) + overhang,
          {std::abs(across.x) + std::abs(down.x), std::abs(across.y) + std::abs(down.y)}};
}

Transform Transform::Inverse() const {
  const double determinant = x_axis.x * y_axis.y - x_axis.y * y_axis.x;
  if (determinant == 0) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    return {.origin = {kInfinity, kInfinity}};
  }
  Transform inverse{Vec2{y_axis.y, -x_axis.y} / determinant, Vec2{-y_axis.x, x_axis.x} / determinant};
  // Turn uses only the axes, which therefore have to be set first.
  inverse.origin = -inverse.Turn(origin);
  return inverse;
}

}  // namespace torvane
