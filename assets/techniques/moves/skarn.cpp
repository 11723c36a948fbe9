// Veyl's duelling blade of lightning.

#include "techniques/brushes/bolts.h"
#include "techniques/brushes/elements.h"
#include "techniques/moves/hands.h"
#include "techniques/moves/move_object.h"
#include "techniques/moves/moves.h"

namespace bake {
namespace {

// Where the game holds the picture.
constexpr Point kCastPlace{-36, -48};
constexpr Point kRunPlace = seen_in_run({-56, -54});
constexpr Point kDrawnBackPlace{-34, -38};
constexpr Point kThrustPlace{-56, -64};

Point thrusting_hand() {
  return veyl_hands("special_move_1_attack_loop", 0).near - kThrustPlace;
}

// A straight blade with a hilt of ball lightning and an arc winding along it.
void blade(Energy& energy, Point hand, double heading, double reach, Random& random) {
  const Point tip = hand + polar(heading, reach);
  const double edge = 1 + reach * 0.045;
  const Path outline{{0, 0}, {0.12, -1}, {0.8, -0.8}, {1, 0}, {0.8, 0.8}, {0.12, 1}};
  energy.plate(placed(stretched(outline, reach, edge), hand, 1, heading), edge * 0.8, 1.5);
  bolt(energy, {hand, tip}, {.width = 2.2, .kink = 13, .forks = 1, .belly = 0.5}, random);
  ball_lightning(energy, hand, 4.6, random);
}

// A spark is drawn out into the blade over five frames; the last three are a loop.
void cast(Energy& energy, int frame) {
  Random random = flicker(10, frame);
  const Point hand = veyl_hands("special_move_1_cast", 0).near - kCastPlace;
  if (frame < 2) return ball_lightning(energy, hand, 2.6 + 1.6 * frame, random);
  blade(energy, hand, 2.85, std::min(frame * 11, 54), random);
  if (frame < 4) return;
  const Point strike{hand.x + random.between(-30, 8), -kCastPlace.y};
  bolt(energy, {hand, strike}, {.width = 2.6, .forks = 1}, random);
  glint(energy, strike, 5);
}

void run(Energy& energy, int frame) {
  Random random = flicker(11, frame);
  const Point hand = veyl_hands("special_move_1_run", 1).near - kRunPlace;
  blade(energy, hand, 3, 56, random);
  for (const double sag : {-8, 14}) {
    bolt(energy, {hand, hand + Point{-66, sag}}, {.width = 3.2, .kink = 11, .forks = 1}, random);
  }
}

// The blade runs its target through. It is drawn behind both fighters, so most of what shows is the arcs that
// fan out round them. Its three phases share their flickers, and with them their texels.
void thrust(Energy& energy, int beat) {
  Random random = flicker(13, beat);
  const Point hand = thrusting_hand();
  energy.shine(hand, 50, 42);
  blade(energy, hand, 0, 102 + beat % 2 * 6, random);
  ball_lightning(energy, hand, 9, random);
  crackle(energy,
          {.centre = hand, .inner = 6, .outer = 62, .rays = 4, .width = 5.5, .heading = -0.2, .fan = 2.6},
          random);
  for (const double side : {-1, 1}) {
    const Path recoil =
        curve({{}, {-14, side * 22}, {random.between(-66, -44), side * random.between(28, 40)}});
    bolt(energy, placed(recoil, hand), {.width = 5, .kink = 10, .forks = 1}, random);
  }
  const Orbit hoop{hand + Point{20 + 10.0 * beat, 0}, 40 - 5.0 * beat, 0.22, kUp};
  energy.streak(hoop.path(-1, 5.2), 4.5, 1.5);
}

void attack_start(Energy& energy, int frame) {
  Random random = flicker(12, frame);
  if (frame == 0) {
    return blade(energy, veyl_hands("special_move_1_attack_start", 0).near - kDrawnBackPlace, 0, 58, random);
  }
  if (frame == 1) wake(energy, {.head = thrusting_hand(), .length = 80, .breadth = 34, .lines = 6}, random);
  thrust(energy, frame);
}

// The blade holds, then shatters.
void attack_finish(Energy& energy, int frame) {
  constexpr int kShatterFrame = 4;
  Random random = flicker(14, frame);
  if (frame < kShatterFrame) return thrust(energy, frame);
  const double age = (frame - kShatterFrame) / 2.0;
  const Point wound = thrusting_hand() + Point{20, 0};
  if (frame == kShatterFrame) glint(energy, wound, 58);
  burst(energy,
        {.centre = wound, .inner = 8 + 34 * age, .outer = 56 + 6 * age, .rays = 10, .width = 9 - 5 * age},
        random);
  crackle(energy, {.centre = wound, .inner = 4 + 26 * age, .outer = 58, .rays = 6, .width = 4.6 - 2 * age},
          random);
}

}  // namespace

Pictures skarn_phases() {
  const MoveObject skarn{"skarn", drawn_twice(kLightning), kBlazing};
  constexpr Format kThrust = reaching(28, 60, 224, 96, 1);
  const Staging thrusting{{kThrustPlace}, true};
  return {
      skarn.phase("cast", 313, 8, reaching(56, 36, 70, 72), cast, {{kCastPlace}}),
      skarn.phase("run", 315, 5, reaching(60, 30, 128, 66, 1), run, {{kRunPlace}, true}),
      skarn.phase("attack_start", 317, 5, kThrust, attack_start, {{kDrawnBackPlace, kThrustPlace}, true}),
      skarn.phase("attack_loop", 319, 5, kThrust, thrust, thrusting),
      skarn.phase("attack_finish", 321, 7, kThrust, attack_finish, thrusting),
  };
}

}  // namespace bake
