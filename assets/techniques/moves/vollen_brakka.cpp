// Ilvra's great move: a punch, an uppercut, and a hammer blow from the air.

#include "techniques/brushes/earth.h"
#include "techniques/brushes/elements.h"
#include "techniques/moves/hands.h"
#include "techniques/moves/move_object.h"
#include "techniques/moves/moves.h"

namespace bake {
namespace {

// Comes to (0, 0), as the 18 cancels the stride. The run still subtracts it, so that the fist
// stays on the hand if the place is moved.
constexpr Point kRunPlace = seen_in_run({18, 0});

void cast(Energy& energy, int frame) {
  // Runs from 0 to 1 over the eleven frames.
  const double power = frame / 10.0;
  draw_from_ground(energy, 28 + 12 * std::sqrt(power), 24 + 50 * power, frame / 7.0);
  // The seed does not depend on the frame, so the crystals keep their shape and only grow, their
  // outer radius going from 10 to 34. A flicker here would make them jump.
  Random steady(50);
  for (const double side : {-1, 1}) {
    crystal_burst(energy,
                  {.centre = {side * 30, 3},
                   .outer = 10 + 24 * power,
                   .rays = 3,
                   .width = 5 + 6 * power,
                   .heading = kUp + side * 0.15,
                   .fan = 1.4},
                  steady);
  }
  // Binds by the order of members in HandPlaces, near before far.
  const auto [near, far] = ilvra_hands("special_move_3_cast", frame);
  charged_fist(energy, far, 3 + 5 * power, frame / 6.0 + 0.5);
  charged_fist(energy, near, 3.5 + 6 * power, frame / 6.0);
}

void run(Energy& energy, int frame) {
  Random random = flicker(51, frame);
  wake(energy, {.head = {-10, -28}, .length = 60, .breadth = 52, .lines = 6}, random);
  // Whichever hand is ahead in this frame carries the fist, 6 beyond the palm.
  flying_fist(energy, ilvra_hands("special_move_3_run", frame).leading() - kRunPlace + Point{6, 0}, 12, 0,
              random);
}

void attack_start(Energy& energy, int frame) {
  constexpr int kLastBlow = 5;
  // Frame 6 repeats the flicker and pose of frame 5, so that the same shock ages from 0.2 to 0.8
  // instead of a new one starting.
  Random random = flicker(53, std::min(frame, kLastBlow));
  const HandPlaces hands = ilvra_hands("special_move_3_attack_start", std::min(frame, kLastBlow));
  if (frame == 0) return charged_fist(energy, hands.near, 11, 0);
  if (frame < kLastBlow) return punch(energy, hands.leading(), 30 + 3 * frame, random);
  shock(energy, hands.leading(), 0, 50, frame == kLastBlow ? 0.2 : 0.8, random);
}

// A pillar of spikes shoots up with the fist and carries the opponent along.
void attack_loop(Energy& energy, int frame) {
  constexpr double kHeights[] = {12, 44, 92, 108, 112, 114};
  Random random = flicker(54, frame);
  Random steady(55);
  // Stays 0 through frame 3, then goes to 0.5 and 1. In the last frame the spikes begin 68 out
  // from their root (114 * 0.6) and are half as wide, so the pillar has broken away from the
  // floor.
  const double age = std::max(frame - 3, 0) / 2.0;
  const double height = kHeights[frame];
  crystal_burst(energy,
                {.centre = {40, 4},
                 .inner = height * 0.6 * age,
                 .outer = height,
                 .rays = 5,
                 .width = (6 + height * 0.11) * (1 - 0.5 * age),
                 .heading = kUp,
                 .fan = 0.75},
                steady);
  broken_ring(energy, {{40, -2}, 12.0 + 5 * frame, 0.16}, 2, 4.5 - 0.5 * frame, 0.2 * frame);
  energy.stop_at_floor(4);
  // From frame 4 on the pillar is breaking up and no fist is drawn.
  if (age > 0) return;
  const Point fist = ilvra_hands("special_move_3_attack_loop", frame).near;
  energy.in_front([&](Energy& front) {
    if (frame == 0) return charged_fist(front, fist, 10, 0);
    flying_fist(front, fist, 10, kUp + 0.5 - 0.2 * frame, random);
  });
}

// The picture leaps with the fighter, so nothing in it rests on the floor.
void attack_finish(Energy& energy, int frame) {
  constexpr int kLands = 4;
  constexpr double kDownwards = 1.15;
  // One seed serves both shock frames, 4 and 5, so that the second is the first grown older.
  Random random(56);
  const Point fists = ilvra_hands("special_move_3_attack_finish", frame).between();
  if (frame < kLands) return charged_fist(energy, fists, 9 + 2 * frame, frame / 4.0);
  if (frame == kLands) energy.streak(arc({6, -40}, 40, -2, 0.5), 15, 1.2, 0.75);
  shock(energy, fists, kDownwards, 52, frame == kLands ? 0.1 : 0.75, random);
}

}  // namespace

// The frame counts are tied to the painters: cast reaches full power at frame 10, and attack_loop
// has six heights.
Pictures vollen_brakka_phases() {
  const MoveObject vollen{"vollen_brakka", kEarth, kHalfAndHalf};
  return {
      vollen.phase("cast", 480, 11, reaching(66, 96, 66, 20), cast),
      vollen.phase("run", 482, 6, reaching(100, 100, 82, 16, 1), run, {{kRunPlace}}),
      vollen.phase("attack_start", 484, 7, reaching(50, 96, 112, 16), attack_start),
      vollen.phase("attack_loop", 486, 6, reaching(50, 120, 92, 40), attack_loop),
      vollen.phase("attack_finish", 488, 6, reaching(64, 124, 100, 64), attack_finish),
  };
}

}  // namespace bake
