#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvath {

// y grows downward. Angles are in degrees and turn counterclockwise on the screen.
struct Vec2 {
  double x = 0;
  double y = 0;

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr bool operator==(const Vec2&) const = default;
};

inline constexpr double kRadiansPerDegree = std::numbers::pi / 180;

inline Vec2 polar(double length, double degrees) {
  return {length * std::cos(degrees * kRadiansPerDegree), -length * std::sin(degrees * kRadiansPerDegree)};
}

inline double direction_of(Vec2 offset) {
  return std::atan2(-offset.y, offset.x) / kRadiansPerDegree;
}

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  static constexpr Rect between(Vec2 top_left, Vec2 bottom_right) {
    return {top_left.x, top_left.y, bottom_right.x - top_left.x, bottom_right.y - top_left.y};
  }

  constexpr Vec2 corner() const { return {x, y}; }
  constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
  constexpr double right() const { return x + width; }
  constexpr double bottom() const { return y + height; }
  // Edges included.
  constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom(); }
  constexpr bool operator==(const Rect&) const = default;
};

// Touches arrive in this layer, and it always fills the screen.
inline constexpr Rect kScreenLayer{0, 0, 1280, 720};
// The same screen in coarser units, for the head-up displays.
inline constexpr Rect kHalfScreenLayer{0, 0, 640, 360};

// A collision box: whole pixels, edges included.
struct Box {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  constexpr int width() const { return right - left + 1; }
  constexpr int height() const { return bottom - top + 1; }
  constexpr Box moved(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
  Box at(Vec2 origin) const {
    return moved(static_cast<int>(std::floor(origin.x + 0.5)), static_cast<int>(std::floor(origin.y + 0.5)));
  }
  constexpr Rect area() const { return {1.0 * left, 1.0 * top, 1.0 * width(), 1.0 * height()}; }
  constexpr bool operator==(const Box&) const = default;
};

constexpr bool overlap(const Box& a, const Box& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// Boxes that share a pixel are 0 apart, neighbours 1.
inline double distance(const Box& a, const Box& b) {
  const double dx = std::max({a.left - b.right, b.left - a.right, 0});
  const double dy = std::max({a.top - b.bottom, b.top - a.bottom, 0});
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace korvath
