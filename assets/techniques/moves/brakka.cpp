// Ilvra's blow to the ground, and the charged punch that ends her combo.

#include "techniques/brushes/earth.h"
#include "techniques/brushes/elements.h"
#include "techniques/moves/moves.h"

namespace bake {
namespace {

constexpr Point kRunPlace{18, 0};

// Where the fist is, from the fighter's feet.
constexpr Point kCastFist{-12, -44};
constexpr Point kRunFist{-12, -44};
constexpr Point kSwing[] = {{-12, -60}, {-4, -74}, {16, -46}};
constexpr Point kImpact{14, 0};

// The game keeps this picture on the fist, which lands on frame 5.
void finisher(Energy& energy, int frame) {
  constexpr int kLands = 5;
  Random random = flicker(40, frame);
  if (frame < kLands) return charged_fist(energy, {}, 4 + 1.4 * frame, frame / 5.0);
  const double age = (frame - kLands) / 5.0;
  Random steady(41);
  if (frame == kLands) flying_fist(energy, {}, 10, 0, random);
  crystal_burst(energy, {{}, 2 + 34 * age * age, 34 + 18 * age, 7, 11 - 6 * age, -0.1, 2.6}, steady);
  energy.streak(Orbit{{4 + 8 * age, 0}, 16 + 18 * age, 0.3, kUp}.path(-1.2, 5.6), 4.5 - 3 * age, 1.2);
  if (frame < 9) glint(energy, {2, 0}, random.between(14, 20), random.spread(0.4));
}

void cast(Energy& energy, int frame) {
  const double power = frame / 10.0;
  draw_from_ground(energy, kCastFist, 22 + 18 * std::sqrt(power), frame / 8.0);
  charged_fist(energy, kCastFist, 4 + 6 * power, frame / 6.0);
}

void run(Energy& energy, int frame) {
  Random random = flicker(42, frame);
  const Point fist = kRunFist - kRunPlace;
  wake(energy, {fist, 60, 20, 5}, random);
  wake(energy, {{-20, -3}, 50, 6, 2}, random);
  charged_fist(energy, fist, 10, frame / 6.0);
}

// Light bursts from the floor within a dome of shock as wide as the blow reaches; `age` runs from 0 to 1.
void eruption(Energy& energy, double age) {
  Random random(43);
  const double radius = 50 + 26 * std::sqrt(age);
  energy.streak(Orbit{{}, radius + 4, 1}.path(kBackward, kTurn / 2), 7 - 4 * age, 1.1);
  for (const double side : {-1, 1}) {
    const Burst fan{{side * 6, 4}, 10 + 48 * age * age, radius + 14, 5, 15 - 7 * age, kUp + side * 0.82, 1.2};
    crystal_burst(energy, fan, random);
  }
  burst(energy, {{}, 26 + 34 * age, radius * 0.95, 5, 4 - 2 * age, kUp, 1}, random);
  energy.shine({0, -22}, radius, 32, 0.8 - 0.6 * age);
  broken_ring(energy, {{0, -2}, radius, 0.08}, 2, 5 - 3 * age, 0.3);
  glint(energy, kImpact, 30 - 50 * age);
  energy.stop_at_floor(4);
}

// The eruption runs on through the end of this phase and both that follow it.
void attack_start(Energy& energy, int frame) {
  constexpr int kLands = std::size(kSwing);
  Random random = flicker(44, frame);
  if (frame >= kLands) return eruption(energy, (frame - kLands) * 0.2);
  if (frame > 0) broken_ring(energy, {{0, -2}, 34.0 + 14 * frame, 0.09}, 3, 3, frame / 3.0);
  if (frame == kLands - 1) return flying_fist(energy, kSwing[frame], 11, 1.3, random);
  charged_fist(energy, kSwing[frame], 10 + 2 * frame, frame / 3.0);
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
  constexpr Format kDome = reaching(108, 108, 108, 16);
  // For what is gone within a few steps.
  constexpr Format kFadingDome = reaching(108, 108, 108, 16, 1);
  const Staging at_feet{{{0, 0}}};
  const Staging on_fist{{{-11, -55},
                         {-11, -55},
                         {-11, -55},
                         {-11, -39},
                         {-14, -56},
                         {29, -43},
                         {29, -43},
                         {25, -33},
                         {26, -33}}};
  return {
      {"brakka_finisher_attack", 468, 11, reaching(64, 60, 64, 60), glowing(kEarth, finisher), on_fist,
       kHalfAndHalf},
      {"brakka_cast", 470, 11, reaching(56, 100, 56, 20), glowing(kEarth, cast), at_feet, kHalfAndHalf},
      {"brakka_run", 472, 6, reaching(100, 90, 40, 12), glowing(kEarth, run), {{kRunPlace}}, kHalfAndHalf},
      {"brakka_attack_start", 474, 6, kDome, glowing(kEarth, attack_start), at_feet, kHalfAndHalf},
      {"brakka_attack_loop", 476, 2, kFadingDome, glowing(kEarth, attack_loop), at_feet, kHalfAndHalf},
      {"brakka_attack_finish", 478, 2, kFadingDome, glowing(kEarth, attack_finish), at_feet, kHalfAndHalf},
  };
}

}  // namespace bake
