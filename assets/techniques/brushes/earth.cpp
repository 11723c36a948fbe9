/*
 * Builds the effects of crystal spikes, charged fists and stones rising from the ground, all drawn
 * into an Energy. crystal is the basic shape: chip centres it on a point and crystal_burst fans it
 * out, and the larger effects combine these with wakes, streaks and glints. Parts that have to
 * cover the rest are drawn through in_front. Functions with a `time` or `age` draw a single
 * moment, and the caller advances it from frame to frame.
 */
#include "techniques/brushes/earth.h"

namespace bake {
namespace {

// A ragged star whose upper points are the longest, as if it burned.
Path blaze(Point centre, double radius, double turn, Random& random) {
  constexpr int kPoints = 7;
  Path outline;
  for (int i = 0; i < kPoints; ++i) {
    // `turn` is counted in points of the star, not in radians: 1 moves each point to the place of
    // the next.
    const double angle = (i + turn + random.spread(0.2)) * kTurn / kPoints;
    // y grows downwards, so a negative sine means up. A point straight up reaches 1.5 to 2.7
    // radii, one that points down 1.1 to 1.4.
    const double upness = std::max(-std::sin(angle), 0.0);
    const Point flare{0, -radius * upness * random.between(0.4, 1.3)};
    outline.push_back(centre + polar(angle, radius * random.between(1.1, 1.4)) + flare);
    outline.push_back(centre + polar(angle + kTurn / kPoints / 2, radius * 0.85));
  }
  return outline;
}

void chip(Energy& energy, Point centre, double size, double angle) {
  crystal(energy, centre - polar(angle, size), centre + polar(angle, size), size * 1.3);
}

}  // namespace

void crystal(Energy& energy, Point root, Point tip, double width) {
  const Point side = quarter_turn(unit(root - tip)) * (width / 2);
  // The two corners sit at different heights, 0.55 and 0.4 of the way to the tip, so the crystal
  // looks rough rather than like a diamond.
  const Point near_corner = mix(root, tip, 0.55) + side;
  const Point far_corner = mix(root, tip, 0.4) - side;
  // Just across the axis from the near corner. The two facets drawn from it cover the near side,
  // and the far side keeps the body's heat.
  const Point ridge = mix(root, tip, 0.62) - side * 0.1;
  energy.plate({root, near_corner, tip, far_corner}, 1.5, kBodyHeat);
  energy.plate({root, near_corner, ridge}, 0.9, kLightHeat);
  energy.plate({ridge, near_corner, tip}, 0.9, kCoreHeat);
}

void crystal_burst(Energy& energy, const Burst& spikes, Random& random) {
  // Draws every second spike, beginning with `first`. `shortest` and `longest` are fractions of
  // the way from the inner to the outer radius, and `longest` also scales the width.
  const auto paint_row = [&](Energy& row, int first, double shortest, double longest) {
    for (int i = first; i < spikes.rays; i += 2) {
      const double angle = spikes.heading + spikes.fan * ((i + random.between(0.3, 0.7)) / spikes.rays - 0.5);
      const double reach = std::lerp(spikes.inner, spikes.outer, random.between(shortest, longest));
      crystal(row, spikes.centre + polar(angle, spikes.inner), spikes.centre + polar(angle, reach),
              spikes.width * longest);
    }
  };
  // With seven rays, spikes 0, 2, 4 and 6 are long and lie behind; 1, 3 and 5 are short, 0.72 as
  // wide, and fill the gaps in front.
  paint_row(energy, 0, 0.8, 1);
  energy.in_front([&](Energy& front) { paint_row(front, 1, 0.5, 0.72); });
}

void charged_fist(Energy& energy, Point fist, double radius, double time) {
  constexpr int kChips = 3;
  // Keyed to whole sixtieths of `time`, so the flames hold still within one step.
  Random random = flicker(13, static_cast<int>(time * 60));
  energy.shine(fist, radius * 2, radius * 2, 0.5);
  energy.plate(blaze(fist, radius, random.unit(), random), radius * 0.25, kLightHeat);
  energy.plate(blaze(fist, radius * 0.68, random.unit(), random), radius * 0.35, kCoreHeat);
  energy.in_front([&](Energy& front) {
    for (int i = 0; i < kChips; ++i) {
      // After one unit of `time` each chip has reached the place of the next. As they are all
      // alike, the motion repeats without a jump.
      const double angle = (i + time) * kTurn / kChips;
      chip(front, fist + polar(angle, radius * 1.45 + 3), 2 + radius * 0.24, angle + 1);
    }
  });
}

void flying_fist(Energy& energy, Point fist, double radius, double heading, Random& random) {
  const Point nose = fist + polar(heading, radius * 1.5);
  wake(energy,
       {.head = fist,
        .length = radius * 5.5,
        .breadth = radius * 2.4,
        .lines = 5,
        .heading = heading + kBackward},
       random);
  // The spikes fan backwards from the nose, like the wake.
  crystal_burst(energy,
                {.centre = nose,
                 .outer = radius * 4.2,
                 .rays = 5,
                 .width = radius * 0.8,
                 .heading = heading + kBackward,
                 .fan = 1.5},
                random);
  energy.in_front([&](Energy& front) {
    // An arrowhead pointing along x, in units of the radius. Its tip at 1.7 lies beyond the nose
    // at 1.5, so it covers the point from which the spikes spread.
    const Path head{{1.7, 0},  {0.5, 0.85},   {-0.9, 1},  {-0.4, 0.35},
                    {-1.4, 0}, {-0.4, -0.35}, {-0.9, -1}, {0.5, -0.85}};
    front.plate(placed(head, fist, radius, heading), radius * 0.4, kCoreHeat);
  });
}

void shock(Energy& energy, Point fist, double heading, double reach, double age, Random& random) {
  const Burst spikes{.centre = fist,
                     .inner = reach * 0.75 * age * age,
                     .outer = reach * (0.7 + 0.3 * age),
                     .rays = 7,
                     .width = reach * (0.26 - 0.14 * age),
                     .heading = heading,
                     .fan = 2.2};
  crystal_burst(energy, spikes, random);
  const Orbit hoop{fist + polar(heading, 12 * age), reach * (0.4 + 0.3 * age), 0.28, heading + kUp};
  // 6.8 radians is a little more than a full turn, so the ends of the hoop overlap.
  energy.streak(hoop.path(-1.2, 5.6), 5 - 3 * age, 1.2);
  // The glint shrinks to nothing at age 1.
  glint(energy, fist, reach * 0.42 * (1 - age), heading + age);
}

void punch(Energy& energy, Point fist, double reach, Random& random) {
  wake(energy, {.head = fist, .length = 34, .breadth = 18, .lines = 4}, random);
  // A fixed, early age: the spikes still start almost at the fist.
  shock(energy, fist + Point{4, 0}, random.spread(0.35), reach, 0.15, random);
}

void draw_from_ground(Energy& energy, double reach, double height, double time) {
  constexpr int kCracks = 10;
  // The same seed on each call keeps the cracks in place while `time` moves the stones. No draw
  // may depend on `time`, or the ground would jitter.
  Random random(14);
  energy.shine({0, -1}, reach * 1.1, 9, 1);
  for (int i = 0; i < kCracks; ++i) {
    const Point end = Orbit{{0, -1}, reach * random.between(0.6, 1), 0.16}.at((i + 0.3) * kTurn / kCracks);
    const Path crack = sampled(5, [&](double t) {
      return end * (0.2 + 0.8 * t) + Point{0, random.spread(1.5)};
    });
    energy.line(
        crack, [](double t) { return 3.2 * (1 - t); }, 1.3);

    // Steps of three tenths give the ten stones ten different phases, a tenth apart, so they don't
    // rise in rows.
    const double age = looped(time + i * 3.0 / kCracks);
    const Path flight = curve({end, {end.x * 0.9, -height / 2}, {end.x * 0.7, -height}});
    // Stones straight in front of the fighter would hide her face.
    if (std::abs(end.x) < reach * 0.4) continue;
    // A stone starts at 0.4 of its size, is full between ages 0.15 and about 0.77, and shrinks to
    // 0.3 at the top, which softens the jump back to the ground.
    chip(energy, along(flight, age), random.between(5.5, 8) * std::min({0.4 + 4 * age, 1.0, 3.3 - 3 * age}),
         i + age * 3);
    // The trail covers 0.15 to 0.9 of the way flown so far, so it grows with the climb and ends
    // short of the stone.
    energy.streak(sampled(12, [&](double t) { return along(flight, age * (0.15 + 0.75 * t)); }), 2.8, 1.1,
                  0.7);
  }
}

}  // namespace bake
