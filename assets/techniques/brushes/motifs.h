#pragma once

#include "paint/noise.h"
#include "techniques/brushes/energy.h"

// Shapes that techniques of every element are made of.
namespace bake {

constexpr double kUp = -kTurn / 4;
constexpr double kBackward = kTurn / 2;

// Chance that differs from frame to frame, and from picture to picture by the seed.
inline Random flicker(std::uint32_t seed, int frame) {
  return Random(seed * 1009 + frame * 31);
}

// What is left of `time` after its whole loops.
inline double looped(double time) {
  return time - std::floor(time);
}

// Rises from 0 to 1 and falls back as t goes from 0 to 1.
inline double swell(double t) {
  return std::sin(std::clamp(t, 0.0, 1.0) * kTurn / 2);
}

// A circle seen at a slant.
struct Orbit {
  Point centre;
  double radius = 0;
  double squash = 1;
  double tilt = 0;

  Point at(double angle) const;
  Path path(double from = 0, double sweep = kTurn) const;
};

Path spiral(Point centre, double from_radius, double to_radius, double from_angle, double sweep);

// A line of even width.
void wire(Energy& energy, const Path& spine, double width, double heat);
// A star of four points.
void glint(Energy& energy, Point centre, double radius, double angle = 0);
// A ring of `count` strokes that chase each other; `time` moves each on to the place of the next.
void broken_ring(Energy& energy, const Orbit& orbit, int count, double width, double time);

// Rays that fly apart from a centre.
struct Burst {
  Point centre;
  double inner = 0;
  double outer = 0;
  int rays = 8;
  double width = 3;
  double heading = 0;
  double fan = kTurn;
};

void burst(Energy& energy, const Burst& rays, Random& random);

// The lines that something fast leaves behind it.
struct Wake {
  Point head;
  double length = 0;
  double breadth = 0;
  int lines = 5;
  double heading = kBackward;
};

void wake(Energy& energy, const Wake& trail, Random& random);

// A flame's tongue: round at the root, waving towards its tip.
struct Tongue {
  Point root;
  double heading = kUp;
  double length = 0;
  double width = 0;
  double wave = 0;  // in loops
  double heat = kCoreHeat;
};

void tongue(Energy& energy, const Tongue& flame);

// Breaks everything into shreds; nothing much is left at an `amount` of 1.
void dissolve(Energy& energy, double amount, double shred_size);

}  // namespace bake
