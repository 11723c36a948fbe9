// Veyl's cage of lightning: gathered overhead, then let loose on everything near.

#include "techniques/brushes/bolts.h"
#include "techniques/brushes/elements.h"
#include "techniques/moves/hands.h"
#include "techniques/moves/move_object.h"
#include "techniques/moves/moves.h"

namespace bake {
namespace {

constexpr Point kCastPlace{-9, -85};

constexpr double kReach = 64;

void cast(Energy& energy, int frame) {
  Random random = flicker(20, frame);
  // The game holds this picture at kCastPlace, so the hand, measured from the feet, is shifted by
  // it: a hand at (-9, -80) would put the ball at (0, -2), 7 above the palm.
  const Point gathered = veyl_hands("special_move_2_cast", 0).near - kCastPlace - Point{0, 7};
  ball_lightning(energy, gathered, 7 + frame % 2, random);
  const Orbit crown{gathered, 27, 0.3, random.spread(0.3)};
  bolt(energy, crown.path(frame * kTurn / 5, 5), {.width = 2.8, .kink = 6, .belly = 0.6}, random);
}

// A dome of arcs as wide as the move reaches, fed from both hands.
void cage(Energy& energy, const HandPlaces& hands, double size, double width, Random& random) {
  // The cage phases are held at the feet, so the hands need no shift here, unlike in cast.
  const Orbit dome{{}, kReach * size, 1.3};
  for (const auto& [side, hand] : {std::pair(-1, hands.near), std::pair(1, hands.far)}) {
    energy.shine({side * dome.radius * 0.7, -30}, 30, 40, width * 0.07);
    const Point foot{side * dome.radius, 0};
    const Point landing = foot * random.between(0.45, 0.8);
    const Bolt feeder{.width = width * 0.75, .kink = 9, .forks = 1, .belly = 0.3, .bluntness = 0.6};
    // Each half starts 0.25 beyond the top on the other side and sweeps a quarter turn plus that
    // 0.25, down to the floor, so the halves cross and leave no gap.
    bolt(energy, dome.path(kUp - side * 0.25, side * (kTurn / 4 + 0.25)),
         {.width = width, .kink = 11, .forks = 2, .belly = 0.6}, random);
    bolt(energy, {hand, dome.at(kUp + side * random.between(0.5, 1.25))}, feeder, random);
    bolt(energy, {hand, landing}, feeder, random);
    burst(energy,
          {.centre = foot, .outer = width * 3.8, .rays = 5, .width = width, .heading = kUp, .fan = 2.8},
          random);
    burst(energy,
          {.centre = landing,
           .outer = width * 2.4,
           .rays = 5,
           .width = width * 0.7,
           .heading = kUp,
           .fan = 2.8},
          random);
    glint(energy, hand, width * 2.4, random.unit());
  }
  bolt(energy, Orbit{{0, -1}, dome.radius, 0.06}.path(0, kTurn / 2), {.width = width * 0.7, .belly = 0.5},
       random);
  energy.stop_at_floor(3);
}

void attack_loop(Energy& energy, int frame) {
  Random random = flicker(22, frame);
  // The hands stay on frame 0 and the width goes 5, 6, 5 and so on, so the loop throbs while the
  // fighter's hands hold still.
  cage(energy, veyl_hands("special_move_2_attack_loop", 0), 1, 5 + frame % 2, random);
}

// It ends on frames of the loop, and shares their texels.
void attack_start(Energy& energy, int frame) {
  // Frames 3 and 4 become loop frames 5 and 6, the last of seven, so the loop then opens in step
  // at its frame 0.
  if (frame > 2) return attack_loop(energy, frame + 2);
  Random random = flicker(21, frame);
  const HandPlaces hands = veyl_hands("special_move_2_attack_start", frame);
  if (frame == 0) return ball_lightning(energy, hands.between(), 10, random);
  // Frame 1 reaches 54 (64 * 0.85), and frame 2 opens to the full 64 with the thickest arcs of the
  // phase.
  cage(energy, hands, frame == 1 ? 0.85 : 1, frame == 2 ? 7 : 5.5, random);
}

void attack_finish(Energy& energy, int frame) {
  // One width for each of the six frames; a longer phase needs more entries, or the index runs
  // past the end.
  constexpr double kWidths[] = {5, 5.5, 6.5, 7.5, 4.5, 3.4};
  Random random = flicker(23, frame);
  cage(energy, veyl_hands("special_move_2_attack_finish", frame), 1 + 0.02 * frame, kWidths[frame], random);
  // Frames 4 and 5 dissolve by 0.55 and 1.1, while the cage is still spreading.
  if (frame > 3) dissolve(energy, 0.55 * (frame - 3), 9);
}

}  // namespace

Pictures rivulen_phases() {
  constexpr Format kCage = reaching(108, 124, 108, 20, 1);
  const MoveObject rivulen{"skarn_rivulen", drawn_twice(kLightning), kBlazing};
  return {
      rivulen.phase("cast", 323, 5, around(56), cast, {{kCastPlace}}),
      rivulen.phase("attack_start", 325, 5, kCage, attack_start),
      rivulen.phase("attack_loop", 327, 7, kCage, attack_loop),
      rivulen.phase("attack_finish", 329, 6, kCage, attack_finish),
  };
}

}  // namespace bake
