#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace bake {

constexpr double kTurn = 2 * std::numbers::pi;

struct Point {
  double x = 0;
  double y = 0;

  friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
};

// Angles are in radians and, as y points down, run clockwise from the right.
inline Point polar(double angle, double radius) {
  return {std::cos(angle) * radius, std::sin(angle) * radius};
}

constexpr double dot(Point a, Point b) {
  return a.x * b.x + a.y * b.y;
}

inline double length(Point vector) {
  return std::sqrt(dot(vector, vector));
}

// Of length 1, unless it has no direction.
inline Point unit(Point vector) {
  const double size = length(vector);
  return size > 0 ? vector * (1 / size) : Point{};
}

// Clockwise.
constexpr Point quarter_turn(Point vector) {
  return {-vector.y, vector.x};
}

constexpr double mix(double from, double to, double amount) {
  return from + (to - from) * amount;
}

constexpr Point mix(Point from, Point to, double amount) {
  return from + (to - from) * amount;
}

// 0 at `from`, 1 at `to`, eased in between. `from` may be the greater.
constexpr double smoothstep(double from, double to, double value) {
  const double t = std::clamp((value - from) / (to - from), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// A line or an outline. Curves are many short steps, so that every path can be bent and measured alike.
using Path = std::vector<Point>;

// `point_at` for `steps` equal steps from 0 to 1, both ends included.
Path sampled(int steps, const std::function<Point(double)>& point_at);
// The point at `t`, from 0 to 1, counted in the path's steps.
Point along(const Path& path, double t);

Path rectangle(double x, double y, double width, double height);
Path rounded_rectangle(double x, double y, double width, double height, double radius);
Path ellipse(Point centre, double radius_x, double radius_y);
Path circle(Point centre, double radius);
Path arc(Point centre, double radius, double from_angle, double to_angle);

// Smooth curves through the given points. A point given twice makes a corner.
Path curve(const Path& through);
Path loop(const Path& through);

// The outline of a brush stroke along `spine`, whose width is a function of t from 0 to 1.
Path ribbon(const Path& spine, const std::function<double(double)>& width_at);
Path tapered(const Path& spine, double from_width, double to_width);
// Pointed at both ends.
Path spindle(const Path& spine, double width);

// Scaled, then turned, then moved.
Path placed(Path path, Point offset, double scale = 1, double angle = 0);
Path stretched(Path path, double factor_x, double factor_y);

}  // namespace bake
