#pragma once

#include <type_traits>

namespace torvane {

// A double that any arithmetic type initialises, also between braces, where an int variable would be a narrowing error.
class Number {
 public:
  constexpr Number() = default;
  template <typename T>
  requires std::is_arithmetic_v<T>
  constexpr Number(T value) : value_(static_cast<double>(value)) {}

  constexpr operator double() const { return value_; }

 private:
  double value_ = 0;
};

// A point, an offset or a size. The y axis points down.
struct Vec2 {
  constexpr Vec2() = default;
  constexpr Vec2(Number x, Number y) : x(x), y(y) {}

  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
  friend constexpr Vec2 operator*(Vec2 a, double k) { return {a.x * k, a.y * k}; }
  friend constexpr Vec2 operator/(Vec2 a, double k) { return {a.x / k, a.y / k}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  friend constexpr bool operator==(Vec2, Vec2) = default;

  double x = 0;
  double y = 0;
};

// An upright rectangle. It holds its left and top edges but not its right and bottom ones.
struct Rect {
  constexpr Rect() = default;
  constexpr Rect(Number x, Number y, Number width, Number height) : x(x), y(y), width(width), height(height) {}
  constexpr Rect(Vec2 corner, Vec2 size) : Rect(corner.x, corner.y, size.x, size.y) {}

  constexpr double Right() const { return x + width; }
  constexpr double Bottom() const { return y + height; }
  constexpr Vec2 Corner() const { return {x, y}; }
  constexpr Vec2 Size() const { return {width, height}; }
  constexpr Vec2 Center() const { return Corner() + Size() / 2; }
  constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < Right() && p.y >= y && p.y < Bottom(); }
  Rect Union(const Rect& other) const;
  // Empty when the two do not overlap.
  Rect Intersection(const Rect& other) const;
  friend constexpr bool operator==(const Rect&, const Rect&) = default;

  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

// An affine map, given by where it takes the two unit vectors and the origin.
struct Transform {
  constexpr Vec2 Turn(Vec2 offset) const { return x_axis * offset.x + y_axis * offset.y; }
  constexpr Vec2 Apply(Vec2 point) const { return Turn(point) + origin; }
  // The smallest upright rectangle around the mapped one.
  Rect Enclose(const Rect& rect) const;
  // A map that flattens the plane has no inverse; it gets one that takes every point to infinity.
  Transform Inverse() const;

  // Applies `inner` first.
  friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
    return {outer.Turn(inner.x_axis), outer.Turn(inner.y_axis), outer.Apply(inner.origin)};
  }

  Vec2 x_axis{1, 0};
  Vec2 y_axis{0, 1};
  Vec2 origin;
};

}  // namespace torvane
