/*
 * Turns short curve texts into lists of points and supplies the angles, spaces and strokes used
 * with them. A text is parsed into knots, and add_span rounds off the stretch between each pair of
 * neighbours, for closed and open curves alike. The points can then be put through a Space, any
 * function from point to point, or widened into a brush stroke. Chain is a jointed line that can
 * be asked for a place along and beside it. Angles are in degrees throughout.
 */
#include "fighters/paint/geometry.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>

namespace bake::fighters {
namespace {

constexpr double kRadiansPerDegree = kTurn / 360;

struct Knot {
  Point at;
  bool corner = false;
};

// Reads knots such as "0,-35! 24,-34", where the mark after a pair makes it a corner. Comma, mark
// and blank may each be missing, but a second blank in a row is not skipped and throws, as does
// anything else that is no number.
std::vector<Knot> parse_knots(std::string_view text) {
  const char* next = text.data();
  const char* const end = next + text.size();
  const auto skip = [&](char c) { return next != end && *next == c && ++next; };
  const auto number = [&] {
    double value = 0;
    const auto [rest, error] = std::from_chars(next, end, value);
    if (error != std::errc{}) throw std::runtime_error("cannot read the curve " + std::string(text));
    next = rest;
    return value;
  };
  std::vector<Knot> knots;
  while (next != end) {
    const double x = number();
    skip(',');
    knots.push_back({{x, number()}, skip('!')});
    skip(' ');
  }
  return knots;
}

// Straight stretches are cut up as well, because a space may bend them.
void add_span(Path& path, const Knot& before, const Knot& from, const Knot& to, const Knot& after) {
  const Point chord = to.at - from.at;
  const auto handle = [&](const Knot& knot, Point through) {
    return (knot.corner ? chord : unit(unit(chord) + unit(through)) * length(chord)) * (1.0 / 3);
  };
  const Point a = from.at + handle(from, from.at - before.at);
  const Point b = to.at - handle(to, after.at - to.at);
  // Two steps per unit of length, within 4 and 20: a chord of 3 gives 6, one of 50 gives 20.
  const int steps = std::clamp(static_cast<int>(length(chord) * 2), 4, 20);
  // Stops short of `to`, which the next span adds as its own start.
  for (int i = 0; i < steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    const Point middle = mix(a, b, t);
    path.push_back(mix(mix(mix(from.at, a, t), middle, t), mix(middle, mix(b, to.at, t), t), t));
  }
}

}  // namespace

Point heading(double angle) {
  return polar(angle * kRadiansPerDegree, 1);
}

double angle_of(Point p) {
  return std::atan2(p.y, p.x) / kRadiansPerDegree;
}

double mix_angles(double from, double to, double t) {
  // remainder takes the shorter way round: from 350 to 10 is a turn of +20, so halfway is 360, not
  // 180. The result is not brought back below 360.
  return from + std::remainder(to - from, 360) * t;
}

Space rigid_space(Point origin, double angle, Point scale) {
  const Point x_axis = heading(angle) * scale.x;
  const Point y_axis = heading(angle + 90) * scale.y;
  return [=](Point p) { return origin + x_axis * p.x + y_axis * p.y; };
}

Path closed_curve(std::string_view points) {
  const std::vector<Knot> knots = parse_knots(points);
  const std::size_t n = knots.size();
  Path path;
  for (std::size_t i = 0; i < n; ++i) {
    // Adding n before taking 1 keeps the unsigned index from wrapping at i = 0. With four knots
    // the first span uses 3, 0, 1 and 2.
    add_span(path, knots[(i + n - 1) % n], knots[i], knots[(i + 1) % n], knots[(i + 2) % n]);
  }
  return path;
}

Path open_curve(std::string_view points) {
  const std::vector<Knot> knots = parse_knots(points);
  // Needs at least one knot, or this subtraction wraps. End knots stand in for the neighbours they
  // lack, and the last point is added by hand because spans leave it out.
  const std::size_t last = knots.size() - 1;
  Path path;
  for (std::size_t i = 0; i < last; ++i) {
    add_span(path, knots[i > 0 ? i - 1 : 0], knots[i], knots[i + 1], knots[std::min(i + 2, last)]);
  }
  path.push_back(knots.back().at);
  return path;
}

Path placed(Path path, const Space& space) {
  std::ranges::transform(path, path.begin(), std::cref(space));
  return path;
}

Path brush_stroke(const Path& line, double width, double belly) {
  return ribbon(line, [&](double t) {
    // Runs from 1 at either end to 0 at the belly, so the stroke is full there and tapers to
    // nothing. With the belly at 0.5, t = 0.25 gives 0.75 of the width. The belly must stay below
    // 1, or the end divides by zero.
    const double from_belly = t < belly ? 1 - t / belly : (t - belly) / (1 - belly);
    return width * (1 - from_belly * from_belly);
  });
}

// Takes one angle per joint, at least two. A link heads midway between the angles at its ends:
// length 12 with angles 0, 90, 90 gives links of 6 heading 45 and 90. link_ has to be initialised
// before angles_, which empties the argument.
Chain::Chain(Point root, double length, std::vector<double> angles)
    : link_(length / static_cast<double>(angles.size() - 1)), angles_(std::move(angles)), joints_{root} {
  for (std::size_t i = 1; i < angles_.size(); ++i) {
    joints_.push_back(joints_.back() + heading(mix_angles(angles_[i - 1], angles_[i], 0.5)) * link_);
  }
}

Point Chain::at(double along, double across) const {
  const int links = static_cast<int>(angles_.size()) - 1;
  const int i = std::clamp(static_cast<int>(along * links), 0, links - 1);
  // Left unclamped, so that a place beyond either end carries on in line with the nearest link;
  // only the angle is held. With two links, along = 1.25 gives i = 1 and t = 1.5.
  const double t = along * links - i;
  const double angle = mix_angles(angles_[i], angles_[i + 1], std::clamp(t, 0.0, 1.0));
  return mix(joints_[i], joints_[i + 1], t) + heading(angle + 90) * across;
}

}  // namespace bake::fighters
