// Ilvra's three blows: a punch, an uppercut, and a hammer blow from the air.

#include "techniques/brushes/earth.h"
#include "techniques/brushes/elements.h"
#include "techniques/moves/moves.h"

namespace bake {
namespace {

constexpr Point kRunPlace{18, 0};

// Where the fists are, from the fighter's feet.
constexpr Point kCastFists[] = {{-14, -40}, {14, -42}};
constexpr Point kRunFist{-12, -44};
constexpr Point kDrawnBack{-14, -46};
constexpr Point kPunch{32, -42};
constexpr Point kUppercut[] = {{10, -22}, {24, -36}, {24, -66}, {20, -76}};
constexpr Point kHammer[] = {{4, -66}, {-4, -76}, {-10, -76}, {14, -68}, {30, -26}};

void cast(Energy& energy, int frame) {
  const double power = frame / 10.0;
  draw_from_ground(energy, {0, -74}, 28 + 22 * std::sqrt(power), frame / 7.0);
  Random steady(50);
  for (const double side : {-1, 1}) {
    crystal_burst(energy, {{side * 34, 3}, 0, 8 + 22 * power, 3, 4 + 5 * power, kUp + side * 0.3, 1.4},
                  steady);
  }
  for (const Point fist : kCastFists) charged_fist(energy, fist, 3.5 + 6 * power, frame / 6.0);
}

void run(Energy& energy, int frame) {
  Random random = flicker(51, frame);
  const Point fist = kRunFist - kRunPlace;
  wake(energy, {{-14, -34}, 70, 60, 7}, random);
  const double flare = frame % 2 * 4;
  energy.plate(
      {{-22 - flare, -74}, {4, -60}, {16, -36}, {4, -12}, {-22 - flare, 0}, {1, -16}, {9, -36}, {1, -56}},
      2.4, kCoreHeat);
  charged_fist(energy, fist, 11, frame / 6.0);
}

// Spikes and a hoop of shock that go on in the direction of a blow; `age` runs from 0 to 1.
void shock(Energy& energy, Point fist, double heading, double reach, double age) {
  Random steady(52);
  crystal_burst(energy,
                {fist, reach * 0.75 * age * age, reach * (0.7 + 0.3 * age), 7, 13 - 7 * age, heading, 2},
                steady);
  const Orbit hoop{fist + polar(heading, 12 * age), reach * (0.38 + 0.35 * age), 0.28, heading + kUp};
  energy.streak(hoop.path(-1.2, 5.6), 5 - 3.4 * age, 1.2);
  glint(energy, fist, 22 * (1 - age), heading + age);
}

void attack_start(Energy& energy, int frame) {
  Random random = flicker(53, frame);
  if (frame == 0) return charged_fist(energy, kDrawnBack, 12, 0);
  if (frame == 1) return flying_fist(energy, kPunch, 12, 0, random);
  shock(energy, kPunch, 0, 50, (frame - 2) / 4.0);
}

// A pillar of spikes shoots up with the fist and carries the opponent along.
void attack_loop(Energy& energy, int frame) {
  constexpr double kHeights[] = {12, 44, 92, 108, 112, 114};
  Random random = flicker(54, frame);
  Random steady(55);
  const double age = std::max(frame - 3, 0) / 2.0;
  const double height = kHeights[frame];
  crystal_burst(energy,
                {{34, 4}, height * 0.6 * age, height, 5, (6 + height * 0.11) * (1 - 0.5 * age), kUp, 0.75},
                steady);
  broken_ring(energy, {{34, -2}, 12.0 + 5 * frame, 0.16}, 2, 4.5 - 0.5 * frame, 0.2 * frame);
  energy.stop_at_floor(4);
  if (frame >= std::ssize(kUppercut)) return;
  energy.in_front([&](Energy& front) {
    if (frame == 0) return charged_fist(front, kUppercut[0], 10, 0);
    flying_fist(front, kUppercut[frame], 10, kUp + 0.5 - 0.2 * frame, random);
  });
}

// The picture leaps with the fighter, so nothing in it rests on the floor.
void attack_finish(Energy& energy, int frame) {
  constexpr int kLands = 4;
  constexpr double kDownwards = 1.15;
  Random random = flicker(56, frame);
  if (frame < kLands - 1) return charged_fist(energy, kHammer[frame], 10 + 2 * frame, frame / 4.0);
  if (frame <= kLands) {
    const double sweep = frame == kLands ? 2.5 : 1.2;
    energy.streak(arc({0, -42}, 36, -2, -2 + sweep), 13, 1.2, 0.8);
  }
  if (frame < kLands) return flying_fist(energy, kHammer[frame], 12, 0.4, random);
  shock(energy, kHammer[kLands], kDownwards, 52, frame == kLands ? 0.1 : 0.75);
}

}  // namespace

Pictures vollen_brakka_phases() {
  const auto phase = [](const char* name, int number, int frames, Format format, auto paint,
                        Point place = {}) {
    return Picture{std::string("vollen_brakka_") + name,
                   number,
                   frames,
                   format,
                   glowing(kEarth, paint),
                   {{place}},
                   kHalfAndHalf};
  };
  return {
      phase("cast", 480, 11, reaching(66, 90, 66, 20), cast),
      phase("run", 482, 6, reaching(96, 86, 30, 12, 1), run, kRunPlace),
      phase("attack_start", 484, 7, reaching(50, 96, 94, 12), attack_start),
      phase("attack_loop", 486, 6, reaching(24, 120, 84, 26), attack_loop),
      phase("attack_finish", 488, 6, reaching(60, 116, 92, 36), attack_finish),
  };
}

}  // namespace bake
