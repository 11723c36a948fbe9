/*
 * Draws lightning into an Energy. jagged turns a smooth guide into a zigzag, bolt gives that a
 * varying width and adds forks, and crackle and ball_lightning arrange several bolts round a
 * centre. The caller's Random is drawn from throughout, so its state on entry decides the shape.
 */
#include "techniques/brushes/bolts.h"

namespace bake {
namespace {

double length_of(const Path& path) {
  double sum = 0;
  for (std::size_t i = 1; i < path.size(); ++i) sum += length(path[i] - path[i - 1]);
  return sum;
}

double heading_at(const Path& path, double t) {
  const Point step = along(path, t + 0.05) - along(path, t - 0.05);
  return std::atan2(step.y, step.x);
}

// Wide zigzags with a small kink in each piece; pieces of uneven length keep it from looking like a saw.
Path jagged(const Path& guide, double kink, Random& random) {
  // At least three pieces, however short the guide. A guide 70 long with a kink of 7 gives ten
  // pieces and 21 points: the start, then a kink and a corner for each piece.
  const int pieces = std::max(3, static_cast<int>(length_of(guide) / kink));
  Path path{guide.front()};
  double side = random.chance(0.5) ? 1 : -1;
  for (int i = 1; i <= pieces; ++i) {
    const double t = (i + random.spread(0.45)) / pieces;
    const double sway = side * kink * random.between(0.1, 0.55);
    // The last corner is the guide's own end, without sway, so that the bolt meets its target. The
    // others move at right angles to the guide.
    const Point corner =
        i == pieces ? guide.back() : along(guide, t) + polar(heading_at(guide, t) + kTurn / 4, sway);
    const Point jog{random.spread(kink * 0.14), random.spread(kink * 0.14)};
    path.push_back(mix(path.back(), corner, random.between(0.3, 0.7)) + jog);
    path.push_back(corner);
    if (random.chance(0.8)) side = -side;
  }
  return path;
}

}  // namespace

void bolt(Energy& energy, const Path& guide, const Bolt& style, Random& random) {
  const Path path = jagged(guide, style.kink, random);
  const auto width_at = [&](double t) {
    // Rises from 0 to 1 at the belly and falls back to 0 at the end. With a belly of 0 it starts
    // at full width, as forks do; the lower bound avoids dividing zero by zero when the belly is
    // 1.
    const double taper = t < style.belly ? t / style.belly : (1 - t) / std::max(1 - style.belly, 1e-9);
    // At a bluntness of 1 the exponent is 0 and the taper vanishes.
    return style.width * std::pow(taper, 1 - style.bluntness) * random.between(0.6, 1.1);
  };
  energy.line(path, width_at, 1.7);
  for (int i = 0; i < style.forks; ++i) {
    const double t = random.between(0.15, 0.75);
    // The angle comes from the smooth guide, as a single zigzag piece could point far off course;
    // the root lies on the zigzag itself, so the fork is attached.
    const double angle = heading_at(guide, t) + (i % 2 == 0 ? 1 : -1) * random.between(0.4, 0.9);
    const Point root = along(path, t);
    const Point tip = root + polar(angle, style.kink * random.between(1.4, 2.6));
    // `forks` stays at its default of 0 here, which ends the recursion.
    bolt(energy, {root, tip}, {.width = style.width * 0.5, .kink = style.kink * 0.6, .belly = 0}, random);
  }
}

void crackle(Energy& energy, const Burst& arcs, Random& random) {
  const double kink = std::clamp((arcs.outer - arcs.inner) / 4, 4.0, 10.0);
  for (int i = 0; i < arcs.rays; ++i) {
    // Each ray gets an equal slot of the fan and a random place within it, so rays vary without
    // bunching up.
    const double angle = arcs.heading + arcs.fan * ((i + random.unit()) / arcs.rays - 0.5);
    const double reach = std::lerp(arcs.inner, arcs.outer, random.between(0.55, 1));
    const Point from = arcs.centre + polar(angle, arcs.inner);
    const Point to = arcs.centre + polar(angle + random.spread(0.25), reach);
    bolt(energy, {from, to}, {.width = arcs.width, .kink = kink, .forks = i % 2}, random);
  }
}

void ball_lightning(Energy& energy, Point centre, double radius, Random& random) {
  energy.shine(centre, radius * 4, radius * 4);
  energy.ball(centre, radius, 1.9);
  burst(energy, {.centre = centre, .outer = radius * 2.2, .rays = 8, .width = radius * 0.9}, random);
  // Starting at half the radius, the arcs are rooted inside the ball.
  crackle(energy, {.centre = centre, .inner = radius / 2, .outer = radius * 3.6, .rays = 4, .width = 2.6},
          random);
}

}  // namespace bake
