// Veyl's cage of lightning: gathered overhead, then let loose on everything near.

#include "techniques/brushes/bolts.h"
#include "techniques/brushes/elements.h"
#include "techniques/moves/moves.h"

namespace bake {
namespace {

constexpr Point kCastPlace{-9, -85};
constexpr Point kGathered = Point{-2, -84} - kCastPlace;
constexpr double kReach = 64;

void cast(Energy& energy, int frame) {
  Random random = flicker(20, frame);
  ball_lightning(energy, kGathered, 6 + frame % 2, random);
  const Orbit crown{kGathered, 22, 0.3, random.spread(0.3)};
  bolt(energy, crown.path(frame * kTurn / 5, 5), {.width = 2.6, .kink = 6, .belly = 0.6}, random);
}

// Arcs spring from above the head and come down on the floor all round, leaving the fighter in the clear.
void cage(Energy& energy, double size, double width, Random& random) {
  const Point top{0, -50 - 24 * size};
  for (const double landing : {-1.0, -0.55, 0.55, 1.0}) {
    const double x = (landing + random.spread(0.1)) * kReach * size;
    const Path rib = sampled(16, [&](double t) {
      return Point{x * std::sin(t * kTurn / 4), top.y * std::cos(t * kTurn / 4)};
    });
    const bool outer = std::abs(landing) == 1;
    bolt(energy, rib, {.width = width * (outer ? 1 : 0.7), .kink = 11, .forks = outer ? 2 : 1, .belly = 0.6},
         random);
    burst(energy, {{x, 0}, 0, width * 3.2, 5, width * 0.8, kUp, 2.8}, random);
  }
  bolt(energy, Orbit{{0, -1}, kReach * size, 0.06}.path(0, kTurn / 2), {.width = width * 0.7, .belly = 0.5},
       random);
  energy.shine({0, -30}, kReach * size * 1.15, 44, width * 0.07);
  energy.ball(top, width * 1.3, 2);
  glint(energy, top, width * 2.4, random.unit());
  energy.stop_at_floor(3);
}

void attack_start(Energy& energy, int frame) {
  constexpr double kSizes[] = {0.35, 0.8, 1.04, 1, 1};
  Random random = flicker(21, frame);
  cage(energy, kSizes[frame], frame == 2 ? 6.5 : 5, random);
}

void attack_loop(Energy& energy, int frame) {
  Random random = flicker(22, frame);
  cage(energy, 1, 4.6 + frame % 2, random);
}

void attack_finish(Energy& energy, int frame) {
  constexpr double kWidths[] = {5, 5.5, 6.5, 7.5, 4.5, 3.4};
  Random random = flicker(23, frame);
  cage(energy, 1 + 0.02 * frame, kWidths[frame], random);
  if (frame > 3) dissolve(energy, 0.45 * (frame - 2), 9);
}

}  // namespace

Pictures rivulen_phases() {
  constexpr Element kArcs = drawn_twice(kLightning);
  constexpr Format kCage = reaching(108, 108, 108, 16, 1);
  const Staging at_feet{{{0, 0}}};
  return {
      {"skarn_rivulen_cast", 323, 5, around(44), glowing(kArcs, cast), {{kCastPlace}}, kBlazing},
      {"skarn_rivulen_attack_start", 325, 5, kCage, glowing(kArcs, attack_start), at_feet, kBlazing},
      {"skarn_rivulen_attack_loop", 327, 7, kCage, glowing(kArcs, attack_loop), at_feet, kBlazing},
      {"skarn_rivulen_attack_finish", 329, 6, kCage, glowing(kArcs, attack_finish), at_feet, kBlazing},
  };
}

}  // namespace bake
