/*
 * Draws a wound ball and the air round it from spirals and hoops that all hang on one Orb. Its
 * `spin` drives the arms, the indraught and the backwash together. The burst runs on an `age`
 * instead, and reuses `shreds` with a wider Orb for its ragged rim.
 */
#include "techniques/brushes/wind.h"

namespace bake {
namespace {

double angle_of(const Orb& ball, double arm) {
  return (arm + ball.spin) * kTurn / ball.arms;
}

}  // namespace

void orb(Energy& energy, const Orb& ball) {
  const Point centre = ball.centre;
  const double radius = ball.radius;
  const int arms = ball.arms;
  const double arm_width = radius * 1.35 / arms;
  energy.shine(centre, radius * 1.7 + 4, radius * 1.7 + 4);
  energy.in_front([&](Energy& front) {
    front.plate(circle(centre, radius), radius * 0.25, kBodyHeat * 1.25);
    // The grooves lie half a place between the arms and are cut first, so that the arms stay
    // whole. They lower the disc from 0.45 to as little as 0.15, which is the rim's band.
    front.cool([&](Energy& grooves) {
      for (int i = 0; i < arms; ++i) {
        grooves.streak(spiral(centre, radius * 0.3, radius, angle_of(ball, i + 0.5), -3), arm_width, 0.3);
      }
    });
    for (int i = 0; i < arms; ++i) {
      front.streak(spiral(centre, radius * 0.15, radius * 1.02, angle_of(ball, i), -3), arm_width, 1.15,
                   0.55);
      front.streak(spiral(centre, radius * 0.85, radius * 1.3 + 2, angle_of(ball, i) - 2.2, -1.9),
                   1.5 + radius * 0.14, 1, 0.35);
    }
    front.ball(centre, radius * 0.46, 1.9);
  });
}

void indraught(Energy& energy, const Orb& ball, double reach) {
  constexpr int kDraughts = 4;
  for (int i = 0; i < kDraughts; ++i) {
    const double closeness = looped(ball.spin + i * 0.37);
    // With a reach of 50 and a radius of 10, a draught first spans 50 to 26 and at the end 16 to
    // 12.4, so it stops short of the ball.
    const double from = std::lerp(reach, ball.radius * 1.6, closeness);
    const double angle = i * kTurn / kDraughts + closeness * 1.5;
    energy.streak(spiral(ball.centre, from, std::lerp(from, ball.radius, 0.6), angle, 1.4),
                  1.6 + closeness * 1.2, 1, 0.7);
  }
}

void backwash(Energy& energy, const Orb& ball, double reach) {
  constexpr int kHoops = 2;
  for (int i = 0; i < kHoops; ++i) {
    // As `spin` grows by 1, the first hoop ages from 0 to 0.5, where the second began, so the loop
    // has no seam.
    const double age = (i + looped(ball.spin)) / kHoops;
    const Orbit hoop{ball.centre + Point{-ball.radius * 0.35 - reach * age, 0},
                     ball.radius * (1.1 + 0.3 * age) + 5 + 5 * age, 0.3, kUp};
    energy.streak(hoop.path(-1.1, 5.2), (3 + ball.radius * 0.1) * (1 - 0.5 * age), 1.2);
  }
}

void shreds(Energy& energy, const Orb& ball, double reach, Random& random) {
  const int count = ball.arms + 4;
  for (int i = 0; i < count; ++i) {
    const double from = ball.radius + reach * random.between(0, 0.3);
    // A wide ball gets a smaller angle, which keeps the slivers short: a reach of 18 at a radius
    // of 60 allows 0.6 at most. The radius must not be 0.
    const double sweep = std::min(reach * 2 / ball.radius, 1.1) * random.between(0.6, 1);
    const double angle = (i + random.unit()) * kTurn / count;
    const double to = from + reach * random.between(0.4, 0.7);
    energy.streak(spiral(ball.centre, from, to, angle, -sweep), reach * random.between(0.14, 0.26), 1.15,
                  0.4);
  }
}

void gust(Energy& energy, const Orb& ball, double reach, double age) {
  const int curls = ball.arms + 3;
  const double outer = reach * (0.7 + 0.3 * age);
  // A fixed seed gives each curl the same size at every `age`, so the burst does not flicker.
  Random random(3);
  for (int i = 0; i < curls; ++i) {
    const double angle = i * kTurn / curls + age;
    const double size = random.between(0.8, 1);
    energy.streak(spiral(ball.centre, outer * (0.15 + 0.6 * age) * size, outer * size, angle, -2 + 0.9 * age),
                  reach * 0.17 * (1 - 0.55 * age), 1.15 - 0.3 * age, 0.55);
  }
  // The radius reaches 0 at an age of about 0.43 and is negative after that; `line` then draws
  // nothing.
  energy.ball(ball.centre, reach * (0.3 - 0.7 * age), 1.8);
  energy.shine(ball.centre, outer * 1.1, outer * 1.1, 0.8 * (1 - age));
  shreds(energy, {ball.centre, outer * (0.8 - 0.35 * age), ball.arms}, 18 - 6 * age, random);
}

}  // namespace bake
