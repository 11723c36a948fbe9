// What flies off a hit, a block or a technique.

#include "techniques/brushes/bolts.h"
#include "techniques/brushes/elements.h"
#include "techniques/effects/effects.h"

namespace bake {
namespace {

// A deep rim, so that a fleck still shows against a sunlit sky or sand.
constexpr Element kHit{rgb(0xd84808), rgb(0xffb428), rgb(0xfff0a0), kWhite, rgb(0xff8c18, 0.45), 1.2};
constexpr Element kEmber{rgb(0xff6008), rgb(0xffb020), rgb(0xffe468), rgb(0xfffce0), rgb(0xff6810, 0.8), 1};
constexpr Element kGuard{rgb(0x3068d0), rgb(0x78c0ff), rgb(0xd0f0ff), kWhite, rgb(0x58a0ff, 0.9), 2};
// Only ever added to the scene: next to no blue, or the day's sky would bleach it.
constexpr Element kBlast{rgb(0xb00800), rgb(0xf02800), rgb(0xff6800), rgb(0xffc850), rgb(0xd01400, 0.9), 4};
constexpr Element kMending{rgb(0x1c8c44), rgb(0x58d864), rgb(0xc0f8a0), kWhite, rgb(0x50e070, 0.8), 1};

// Thirty-two start from one point, each turned its own way, and some moves hit on every step. So most are
// mere flecks, and all leave the middle clear, where the technique is.
void hit_spark(Energy& energy, int frame) {
  struct Needle {
    double tail;
    double tip;
    double width;
  };
  constexpr Needle kNeedles[] = {{5, 34, 4.4},  {13, 29, 3}, {22, 27, 2.3},
                                 {28, 31, 2.1}, {18, 21, 2}, {30, 33, 1.8}};
  if (frame == std::ssize(kNeedles)) return glint(energy, {24, 0}, 4.8);
  const auto [tail, tip, width] = kNeedles[frame];
  energy.streak({{tail, 0}, {tip, 0}}, width, 1.35, 0.55);
}

// The game places it above the head; the guard is lower and further forward.
void block_flash(Energy& energy, int frame) {
  constexpr Point kContact{15, 31};
  constexpr double kWidths[] = {7, 9, 6.5, 4.5, 3, 2};
  Random random = flicker(2, frame);
  const double age = frame / 5.0;
  const Orbit shield{kContact - Point{15, -2}, 24 + 10 * std::sqrt(age), 0.55, kUp};
  energy.streak(shield.path(0.1, kTurn / 2 - 0.2), kWidths[frame], 1.4 - 0.5 * age);
  if (frame > 0) {
    const Orbit echo{shield.centre + Point{3 + 7 * age, 0}, shield.radius * 0.8, 0.6, kUp};
    energy.streak(echo.path(0.5, kTurn / 2 - 1), kWidths[frame] * 0.45, 1);
  }
  if (frame < 2) glint(energy, kContact, 17 - 5 * frame, 0.3 * frame);
  burst(energy,
        {.centre = kContact,
         .inner = 3 + 22 * age,
         .outer = 20 + 14 * age,
         .rays = 7,
         .width = 3.2 - 1.6 * age,
         .fan = 2.9},
        random);
  dissolve(energy, std::max(age - 0.5, 0.0), 5);
}

void fire_spark(Energy& energy, int frame) {
  if (frame == 0) return energy.ball({}, 1, 1.2);
  const Path flake = curve({{0, -3}, {0.7, -1}, {-0.4, 1}, {0, 3}});
  energy.streak(placed(flake, {}, 0.3 + 0.45 * frame, frame - 1.6), 1.9, 1.3);
}

void discharge(Energy& energy, int frame) {
  Random random = flicker(7, frame);
  const Orbit bend{{}, random.between(10, 17), 0.35, random.unit() * kTurn};
  bolt(energy, bend.path(0, 2.8), {.width = 2, .kink = 4.5, .forks = frame % 2, .belly = 0.5}, random);
}

// Each billow is hottest on its outer side, and hides those behind it.
void fire_billows(Energy& energy, Point centre, double reach, int count, double heat, Random& random) {
  for (int i = 0; i < count; ++i) {
    const double angle = (i * 3 % count + random.spread(0.3)) * kTurn / count;
    const Point place = centre + polar(angle, reach * random.between(0.65, 1.1));
    const double radius = (6 + reach * 0.3) * random.between(0.7, 1.35);
    energy.in_front([&](Energy& billow) {
      billow.plate(circle(place, radius), radius * 0.25, heat * 0.5);
      billow.plate(circle(place + polar(angle, radius * 0.2), radius * 0.8), radius * 0.35, heat);
      billow.cool(
          [&](Energy& shade) { shade.ball(place - polar(angle, radius * 0.7), radius * 1.2, heat * 0.6); });
    });
  }
}

// A flash, a ball of fire, then a ring of billows that burn out from the middle.
void explosion(Energy& energy, int frame) {
  constexpr double kReach[] = {10, 23, 30, 34, 37, 39};
  const double reach = kReach[frame];
  const double age = frame / 5.0;
  const Point centre{4 + 6 * age, -10 * age * age};
  Random random(11);
  fire_billows(energy, centre, reach, 10, 1.1 - 0.45 * age, random);
  fire_billows(energy, centre, reach * 0.4, 4, 1.5 - 0.8 * age, random);
  if (frame < 3) energy.ball(centre, 20 + 4 * frame, 2.2 - 0.45 * frame);
  energy.ripple({.length = 8, .width = 8, .heading = kUp, .time = age / 3, .seed = 2}, 2.2);
  if (frame > 2)
    energy.cool([&](Energy& hole) { hole.ball(centre + Point{0, 6}, reach * (age * 1.1 + 0.1), 2); });
  dissolve(energy, 0.32 * age * age, 9);
  if (frame < 4)
    burst(energy,
          {.centre = centre,
           .inner = 18.0 * frame,
           .outer = 52.0 + 6 * frame,
           .rays = 14,
           .width = 11.0 - 2.5 * frame},
          random);
  energy.shine(centre, 62, 62, 0.6 * (1 - age));
}

// Leaves, glints and beads of light.
void healing_mote(Energy& energy, int frame) {
  if (frame < 3) {
    const Path leaf = curve({{-4, 1}, {0, -0.6}, {4.5, 0}});
    energy.streak(placed(leaf, {}, 1, -0.6 - frame), 4, 0.85, 0.4);
  } else if (frame < 5) {
    glint(energy, {}, frame + 0.5);
  } else {
    energy.ball({}, 0.5 * frame - 1, 1.4);
  }
}

}  // namespace

Pictures impact_pictures() {
  return {
      {"spr_sfx_hit_effect", 501, 7, reaching(4, 9, 36, 9), glowing(kHit, hit_spark), {{{2, -40}}}},
      {"spr_sfx_block_effect", 502, 6, reaching(16, 14, 58, 76), glowing(kGuard, block_flash), {{{6, -72}}}},
      {"spr_sfx_fire_sparks", 506, 3, around(12), glowing(kEmber, fire_spark), {{{22, -40}}}},
      {"spr_sfx_lightning_discharges",
       507,
       11,
       around(30),
       glowing(drawn_twice(kLightning), discharge),
       {{{34, -40}}},
       kBlazing},
      {"spr_sfx_healing_effect", 514, 7, around(10), glowing(kMending, healing_mote), {{{22, -40}}}},
      {"spr_sfx_explosion_left",
       508,
       6,
       reaching(80, 88, 92, 84, 1),
       glowing(kBlast, explosion),
       {{{-30, -48}}},
       kAdded},
  };
}

}  // namespace bake
