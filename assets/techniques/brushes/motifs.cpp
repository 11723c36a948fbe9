/*
 * Turns a few numbers into spines and hands them to `Energy::line` or `Energy::streak`. The shapes
 * that vary take their numbers from the caller's Random in a fixed order, so reordering the draws
 * changes the picture that a seed gives.
 */
#include "techniques/brushes/motifs.h"

namespace bake {

Point Orbit::at(double angle) const {
  const Point flat = polar(angle, radius);
  return centre + polar(tilt, flat.x) + polar(tilt + kTurn / 4, flat.y * squash);
}

// The steps grow with the sweep, in either direction, so that long arcs stay round: 12 for a very
// short one, 49 for a full turn.
Path Orbit::path(double from, double sweep) const {
  return sampled(12 + static_cast<int>(std::abs(sweep) * 6), [&](double t) { return at(from + sweep * t); });
}

Path spiral(Point centre, double from_radius, double to_radius, double from_angle, double sweep) {
  return sampled(28, [&](double t) {
    return centre + polar(from_angle + sweep * t, std::lerp(from_radius, to_radius, t));
  });
}

void wire(Energy& energy, const Path& spine, double width, double heat) {
  energy.line(
      spine, [&](double) { return width; }, heat);
}

void glint(Energy& energy, Point centre, double radius, double angle) {
  for (int point = 0; point < 4; ++point) {
    const Point tip = centre + polar(angle + point * kTurn / 4, radius);
    energy.line(
        sampled(6, [&](double t) { return mix(centre, tip, t); }),
        [&](double t) { return radius * 0.6 * std::pow(1 - t, 1.5); }, 1.8);
  }
}

// Each stroke fills nine tenths of its share: with a `count` of 3 it spans 108 of 120 degrees and
// leaves a gap of 12.
void broken_ring(Energy& energy, const Orbit& orbit, int count, double width, double time) {
  const double share = kTurn / count;
  for (int i = 0; i < count; ++i) energy.streak(orbit.path((i + time) * share, share * 0.9), width, 1.1, 0.7);
}

void burst(Energy& energy, const Burst& rays, Random& random) {
  for (int i = 0; i < rays.rays; ++i) {
    // Each ray stays between 0.15 and 0.85 of its own slot, so neighbours are at least 0.3 of a
    // slot apart.
    const double angle = rays.heading + rays.fan * ((i + random.between(0.15, 0.85)) / rays.rays - 0.5);
    const double reach = i % 2 == 0 ? random.between(0.8, 1) : random.between(0.45, 0.7);
    const Point from = rays.centre + polar(angle, rays.inner);
    const Point to = rays.centre + polar(angle, std::lerp(rays.inner, rays.outer, reach));
    energy.streak({from, to}, rays.width * reach, 1.25, 0.25);
  }
}

void wake(Energy& energy, const Wake& trail, Random& random) {
  for (int i = 0; i < trail.lines; ++i) {
    const double side = (i + random.between(0.2, 0.8)) / trail.lines - 0.5;
    // Lines at the sides are up to half shorter, which brings the wake to a point.
    const double reach = trail.length * random.between(0.6, 1) * (1 - std::abs(side));
    const Point start = trail.head + polar(trail.heading + kTurn / 4, side * trail.breadth);
    const Point from = start + polar(trail.heading, reach * random.between(0, 0.3));
    energy.streak({from, start + polar(trail.heading, reach)}, random.between(1.8, 3.4), 0.95, 0.2);
  }
}

void tongue(Energy& energy, const Tongue& flame) {
  const Path spine = sampled(14, [&](double t) {
    // The sway grows with t, so the root stays put; at a length of 20 the tip moves by 2.2 at
    // most.
    return Point{t * flame.length, std::sin((t * 0.9 - flame.wave) * kTurn) * t * flame.length * 0.11};
  });
  energy.streak(placed(spine, flame.root, 1, flame.heading), flame.width, flame.heat, 0.2);
}

// The pattern is the same on each call and the loss grows evenly with `amount`, so raising it from
// frame to frame widens the same gaps.
void dissolve(Energy& energy, double amount, double shred_size) {
  energy.erode({.length = shred_size, .width = shred_size, .seed = 5, .eddies_per_loop = 64}, amount * 1.6);
}

}  // namespace bake
