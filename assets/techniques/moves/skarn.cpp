// Veyl's duelling blade of lightning. Points are measured from the fighter's feet.

#include "techniques/brushes/bolts.h"
#include "techniques/brushes/elements.h"
#include "techniques/moves/moves.h"

namespace bake {
namespace {

// Where the game holds the picture.
constexpr Point kCastPlace{-36, -48};
constexpr Point kRunPlace{-56, -54};
constexpr Point kDrawnBackPlace{-34, -38};
constexpr Point kThrustPlace{-56, -64};

// Where the hand is.
constexpr Point kCastHand{-14, -34};
constexpr Point kRunHand{-18, -36};
constexpr Point kDrawnBackHand{-16, -42};
constexpr Point kThrustHand{28, -43};

// A straight blade with a hilt of ball lightning and an arc winding along it.
void blade(Energy& energy, Point hand, double heading, double reach, Random& random) {
  const Point tip = hand + polar(heading, reach);
  energy.plate(placed({{0, 0}, {reach * 0.22, -3.8}, {reach, 0}, {reach * 0.22, 3.8}}, hand, 1, heading), 3,
               1.4);
  bolt(energy, {hand, tip}, {.width = 2.2, .kink = 10, .forks = 1}, random);
  ball_lightning(energy, hand, 4.6, random);
}

// A spark is drawn out into the blade over five frames; the last three are a loop.
void cast(Energy& energy, int frame) {
  Random random = flicker(10, frame);
  const Point hand = kCastHand - kCastPlace;
  if (frame < 2) return ball_lightning(energy, hand, 2.6 + 1.6 * frame, random);
  blade(energy, hand, 2.75, std::min(frame * 9, 44), random);
  if (frame < 4) return;
  const Point strike{hand.x + random.between(-30, 8), -kCastPlace.y};
  bolt(energy, {hand, strike}, {.width = 2.6, .forks = 1}, random);
  glint(energy, strike, 5);
}

void run(Energy& energy, int frame) {
  Random random = flicker(11, frame);
  const Point hand = kRunHand - kRunPlace;
  blade(energy, hand, 2.95, 46, random);
  for (const double sag : {-8, 14}) {
    bolt(energy, {hand, hand + Point{-66, sag}}, {.width = 2.6, .kink = 11, .forks = 1}, random);
  }
}

// The blade runs its target through, and sparks spray from the far side.
void thrust(Energy& energy, double reach, Random& random) {
  const Point hand = kThrustHand - kThrustPlace;
  blade(energy, hand, 0, reach, random);
  crackle(energy, {hand + Point{20, 0}, 4, 40, 4, 3, 0, 2.2}, random);
  energy.streak(Orbit{hand + Point{random.between(2, 10), 0}, random.between(15, 21), 0.28, kUp}.path(-1, 5),
                2.6, 1.3);
}

void attack_start(Energy& energy, int frame) {
  Random random = flicker(12, frame);
  if (frame == 0) return blade(energy, kDrawnBackHand - kDrawnBackPlace, 0, 44, random);
  if (frame == 1) wake(energy, {kThrustHand - kThrustPlace, 56, 22, 5}, random);
  thrust(energy, frame == 1 ? 72 : 62, random);
}

void attack_loop(Energy& energy, int frame) {
  Random random = flicker(13, frame);
  thrust(energy, 62 + frame % 2 * 5, random);
}

// The blade flares, then shatters.
void attack_finish(Energy& energy, int frame) {
  constexpr int kShatterFrame = 4;
  Random random = flicker(14, frame);
  if (frame < kShatterFrame) return thrust(energy, 64 + 3 * frame, random);
  const double age = (frame - kShatterFrame) / 2.0;
  const Point wound = kThrustHand - kThrustPlace + Point{22, 0};
  if (frame == kShatterFrame) glint(energy, wound, 30);
  burst(energy, {wound, 6 + 26 * age, 36 + 8 * age, 10, 4.5 - 2 * age}, random);
  crackle(energy, {wound, 4 + 20 * age, 42, 5, 3.2 - 1.4 * age}, random);
}

}  // namespace

Pictures skarn_phases() {
  const auto phase = [](const char* name, int number, int frames, Format format, auto paint,
                        Staging staging) {
    return Picture{std::string("skarn_") + name,
                   number,
                   frames,
                   format,
                   glowing(drawn_twice(kLightning), paint),
                   staging,
                   kBlazing};
  };
  constexpr Format kThrust = reaching(10, 36, 170, 78);
  const Staging thrusting{{kThrustPlace}, true};
  return {
      phase("cast", 313, 8, reaching(40, 50, 80, 62), cast, {{kCastPlace}}),
      phase("run", 315, 5, reaching(50, 30, 110, 60), run, {{kRunPlace}, true}),
      phase("attack_start", 317, 5, kThrust, attack_start, {{kDrawnBackPlace, kThrustPlace}, true}),
      phase("attack_loop", 319, 5, kThrust, attack_loop, thrusting),
      phase("attack_finish", 321, 7, kThrust, attack_finish, thrusting),
  };
}

}  // namespace bake
