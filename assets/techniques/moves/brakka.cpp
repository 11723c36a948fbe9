// Ilvra's blow to the ground, and the charged punch that ends her combo.

#include "techniques/brushes/earth.h"
#include "techniques/brushes/elements.h"
#include "techniques/moves/hands.h"
#include "techniques/moves/move_object.h"
#include "techniques/moves/moves.h"

namespace bake {
namespace {

constexpr Point kRunPlace = seen_in_run({18, 0});
// Where the game holds the finisher's picture on each of its frames.
constexpr Point kFinisherPlaces[] = {{-11, -55}, {-11, -55}, {-11, -55}, {-11, -39}, {-14, -56}, {29, -43},
                                     {29, -43},  {25, -33},  {26, -33},  {26, -33},  {26, -33}};

// The blow at the end of a run and the one on the spot have poses of their own, but share these pictures.
Point striking_fist(const std::string& phase, int frame) {
  return mix(ilvra_hands("special_move_1_" + phase, frame).near,
             ilvra_hands("special_move_2_" + phase, frame).near, 0.5);
}

// She winds up, strikes, and grinds on until the blow shatters.
void finisher(Energy& energy, int frame) {
  constexpr int kFirstBlow = 5;
  constexpr int kLastBlow = 9;
  Random random = flicker(40, std::min(frame, kLastBlow));
  const HandPlaces hands = ilvra_hands("attack_combo_6", frame);
  const Point place = kFinisherPlaces[frame];
  if (frame < kFirstBlow) return charged_fist(energy, hands.near - place, 4 + 1.4 * frame, frame / 5.0);
  if (frame < kLastBlow) return punch(energy, hands.leading() - place, 30, random);
  shock(energy, hands.leading() - place, 0, 52, frame == kLastBlow ? 0.2 : 0.8, random);
}

void cast(Energy& energy, int frame) {
  const double power = frame / 10.0;
  draw_from_ground(energy, 30 + 12 * std::sqrt(power), 24 + 40 * power, frame / 8.0);
  broken_ring(energy, {{0, -2}, 24 + 14 * std::sqrt(power), 0.15}, 3, 2.4 + 1.6 * power, frame / 4.0);
  charged_fist(energy, striking_fist("cast", frame), 4 + 6 * power, frame / 6.0);
}

void run(Energy& energy, int frame) {
  Random random = flicker(42, frame);
  const Point fist = ilvra_hands("special_move_1_run", frame).near - kRunPlace;
  wake(energy, {.head = fist, .length = 60, .breadth = 20, .lines = 5}, random);
  wake(energy, {.head = {-2, -3}, .length = 50, .breadth = 6, .lines = 2}, random);
  charged_fist(energy, fist, 10, frame / 6.0);
}

// Spikes of light burst from the floor, above the slabs that break from it; `age` runs from 0 to 1.
void eruption(Energy& energy, double age) {
  Random random(43);
  const double radius = 50 + 26 * std::sqrt(age);
  for (const double side : {-1, 1}) {
    const Burst fan{.centre = {side * 14, 4},
                    .inner = 10 + 48 * age * age,
                    .outer = radius + 8,
                    .rays = 5,
                    .width = 16 - 7 * age,
                    .heading = kUp + side * 0.76,
                    .fan = 0.95};
    crystal_burst(energy, fan, random);
  }
  burst(energy,
        {.inner = 26 + 34 * age,
         .outer = radius * 0.95,
         .rays = 5,
         .width = 4 - 2 * age,
         .heading = kUp,
         .fan = 1},
        random);
  broken_ring(energy, {{0, -2}, radius, 0.08}, 2, 5 - 3 * age, 0.3);
  glint(energy, striking_fist("attack_loop", 0), 30 - 50 * age);
  energy.stop_at_floor(4);
}

// The eruption runs on through the end of this phase and both that follow it.
void attack_start(Energy& energy, int frame) {
  constexpr int kLands = 3;
  if (frame >= kLands) return eruption(energy, (frame - kLands) * 0.2);
  if (frame > 0) broken_ring(energy, {{0, -2}, 34.0 + 14 * frame, 0.09}, 3, 3, frame / 3.0);
  charged_fist(energy, striking_fist("attack_start", frame), 10 + 1.5 * frame, frame / 3.0);
}

void attack_loop(Energy& energy, int frame) {
  eruption(energy, 0.58 + 0.08 * frame);
}

void attack_finish(Energy& energy, int frame) {
  eruption(energy, 0.8 + 0.2 * frame);
  dissolve(energy, 0.12 + 0.2 * frame, 8);
}

}  // namespace

Pictures brakka_phases() {
  // The end of the eruption is gone within a few steps, and needs no fine detail.
  constexpr Format kFading = reaching(108, 108, 108, 16, 1);
  const Staging on_fist{{std::begin(kFinisherPlaces), std::end(kFinisherPlaces)}};
  const MoveObject brakka{"brakka", kEarth, kHalfAndHalf};
  return {
      brakka.phase("finisher_attack", 468, 11, reaching(56, 64, 96, 68), finisher, on_fist),
      brakka.phase("cast", 470, 11, reaching(56, 100, 56, 20), cast),
      brakka.phase("run", 472, 6, reaching(100, 90, 40, 12, 1), run, {{kRunPlace}}),
      brakka.phase("attack_start", 474, 6, reaching(108, 124, 108, 16), attack_start),
      brakka.phase("attack_loop", 476, 2, kFading, attack_loop),
      brakka.phase("attack_finish", 478, 2, kFading, attack_finish),
  };
}

}  // namespace bake
