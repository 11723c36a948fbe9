/*
 * Shapes are all reduced to lists of points: sampled turns a function of t into a path, arcs and
 * ellipses build on it, and curve and loop join spans through given points. Ribbon turns a spine
 * into an outline, which tapered and spindle use with their own widths.
 */
#include "paint/path.h"

#include <algorithm>

namespace bake {
namespace {

constexpr int kStepsPerSpan = 10;

// One Catmull-Rom span, from b up to c.
void add_span(Path& path, Point a, Point b, Point c, Point d) {
  // A point given twice makes an empty span. Skipping it leaves the spans on either side with
  // separate tangents, hence the corner.
  if (length(c - b) == 0) return;
  // Stops short of c, which the next span or the caller adds, so no point is doubled.
  for (int step = 0; step < kStepsPerSpan; ++step) {
    const double t = static_cast<double>(step) / kStepsPerSpan;
    const Point bend = (a * 2 - b * 5 + c * 4 - d) + (b * 3 - a - c * 3 + d) * t;
    path.push_back(b + (c - a + bend * t) * (t / 2));
  }
}

}  // namespace

// Needs at least one step, as 0 would divide zero by zero.
Path sampled(int steps, const std::function<Point(double)>& point_at) {
  Path path;
  path.reserve(steps + 1);
  for (int step = 0; step <= steps; ++step) path.push_back(point_at(static_cast<double>(step) / steps));
  return path;
}

// The path must not be empty. With five points, t = 0.6 gives place 2.4, four tenths of the way
// from point 2 to point 3.
Point along(const Path& path, double t) {
  const double place = std::clamp(t, 0.0, 1.0) * static_cast<double>(path.size() - 1);
  const auto index = static_cast<std::size_t>(place);
  return mix(path[index], path[std::min(index + 1, path.size() - 1)], place - static_cast<double>(index));
}

Path rectangle(double x, double y, double width, double height) {
  return {{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}};
}

Path rounded_rectangle(double x, double y, double width, double height, double radius) {
  Path path;
  double angle = kTurn / 2;
  // The inner rectangle's corners come top left first, and its arc starts facing left, so angle
  // and corner advance together. The straight sides are just the gaps between arcs.
  for (const Point centre : rectangle(x + radius, y + radius, width - 2 * radius, height - 2 * radius)) {
    std::ranges::copy(arc(centre, radius, angle, angle + kTurn / 4), std::back_inserter(path));
    angle += kTurn / 4;
  }
  return path;
}

Path ellipse(Point centre, double radius_x, double radius_y) {
  // Detail follows the size given here, so a unit circle enlarged later by placed still has only
  // 16 steps.
  const int steps = std::clamp(static_cast<int>(std::max(radius_x, radius_y) * 4), 16, 128);
  return sampled(steps, [&](double t) {
    return centre + Point{std::cos(t * kTurn) * radius_x, std::sin(t * kTurn) * radius_y};
  });
}

Path circle(Point centre, double radius) {
  return ellipse(centre, radius, radius);
}

Path arc(Point centre, double radius, double from_angle, double to_angle) {
  const int steps = 4 + static_cast<int>(std::abs(to_angle - from_angle) * 12);
  return sampled(steps, [&](double t) { return centre + polar(std::lerp(from_angle, to_angle, t), radius); });
}

Path curve(const Path& through) {
  const int last = static_cast<int>(through.size()) - 1;
  const auto at = [&](int i) { return through[std::clamp(i, 0, last)]; };
  Path path;
  for (int i = 0; i < last; ++i) add_span(path, at(i - 1), at(i), at(i + 1), at(i + 2));
  // Spans leave out their end, so the last point is added here; `through` must therefore hold at
  // least one.
  path.push_back(through.back());
  return path;
}

Path loop(const Path& through) {
  const int count = static_cast<int>(through.size());
  // Adding count keeps the index before the first point from going negative.
  const auto at = [&](int i) { return through[(i + count) % count]; };
  Path path;
  for (int i = 0; i < count; ++i) add_span(path, at(i - 1), at(i), at(i + 1), at(i + 2));
  return path;
}

// Needs two or more points, since t is divided by the last index. One side is filled forwards and
// the other backwards from the end, so the outline runs round without crossing: with five points,
// spine point 1 fills slots 1 and 8.
Path ribbon(const Path& spine, const std::function<double(double)>& width_at) {
  const int last = static_cast<int>(spine.size()) - 1;
  Path outline(spine.size() * 2);
  for (int i = 0; i <= last; ++i) {
    const Point heading = spine[std::min(i + 1, last)] - spine[std::max(i - 1, 0)];
    const Point side = quarter_turn(unit(heading)) * (-width_at(static_cast<double>(i) / last) / 2);
    outline[i] = spine[i] + side;
    outline[2 * last + 1 - i] = spine[i] - side;
  }
  return outline;
}

Path tapered(const Path& spine, double from_width, double to_width) {
  return ribbon(spine, [&](double t) { return std::lerp(from_width, to_width, t); });
}

Path spindle(const Path& spine, double width) {
  return ribbon(spine, [&](double t) { return width * std::sin(t * kTurn / 2); });
}

Path placed(Path path, Point offset, double scale, double angle) {
  // One vector holds both the turn and the scale, so the product below does both at once.
  const Point axis = polar(angle, scale);
  for (Point& p : path) p = offset + Point{p.x * axis.x - p.y * axis.y, p.x * axis.y + p.y * axis.x};
  return path;
}

Path stretched(Path path, double factor_x, double factor_y) {
  for (Point& p : path) p = {p.x * factor_x, p.y * factor_y};
  return path;
}

}  // namespace bake
