// What surrounds a fighter who gathers chakra or holds a seal, and the motes that go with it.

#include "paint/brush.h"
#include "techniques/brushes/elements.h"
#include "techniques/brushes/motifs.h"
#include "techniques/effects/effects.h"

namespace bake {
namespace {

constexpr int kFrames = 10;
constexpr double kChargeFloor = 34;

// Bright at the edge and clear within, so that the fighter stands out against it.
constexpr Element kShell{rgb(0xe0faff),       rgb(0x48c0ff, 0.9),  rgb(0x2884f8, 0.6),
                         rgb(0x2868f0, 0.35), rgb(0x1860f8, 0.75), 3};
constexpr Element kSeal{rgb(0x1060e0), rgb(0x48c0ff), rgb(0xc0f4ff), kWhite, rgb(0x1078ff), 2};

double time_of(int frame) {
  return static_cast<double>(frame) / kFrames;
}

// One side of the flame from the floor up. Its teeth, large and small by turns, climb two places in a loop.
Path flame_flank(double side, double time) {
  constexpr int kTeeth = 6;
  const Path flank = curve({{17, 40}, {26, 20}, {27, -4}, {20, -28}, {10, -50}, {0, -68}});
  const auto at = [&](double place, double out) {
    const Point point = along(flank, place / kTeeth);
    return Point{(point.x + out) * side, point.y};
  };
  Path outline;
  for (int i = -3; i < kTeeth; ++i) {
    const double place = i + 2 * time + side / 4;
    const double size = std::sqrt(swell((place + 1) / (kTeeth + 0.6))) * (i % 2 == 0 ? 1 : 0.6);
    const Point tip = at(place + 0.9, 12 * size) - Point{0, 17 * size};
    const Path tooth = curve(
        {at(place, 0), at(place + 0.65, 8 * size), tip, tip, at(place + 1.1, 4.5 * size), at(place + 1, 0)});
    outline.insert(outline.end(), tooth.begin(), tooth.end());
  }
  return outline;
}

void charge_shell(Energy& energy, int frame) {
  const double time = time_of(frame);
  Path outline = flame_flank(1, time);
  const Path left = flame_flank(-1, time);
  outline.insert(outline.end(), left.rbegin(), left.rend());
  energy.plate(outline, 9, kCoreHeat);
  energy.erode({.length = 40, .width = 5, .heading = kUp, .time = time, .seed = 3}, 0.1);
  energy.ripple({.length = 26, .width = 30, .heading = kUp, .time = time, .seed = 4, .eddies_per_loop = 2},
                2.5);
  energy.stop_at_floor(kChargeFloor);
}

// Rings that spread on the floor, and streaks that rise within the flame and tear off its top.
void charge_currents(Energy& energy, int frame) {
  constexpr int kStreaks = 7;
  for (const double lag : {0.0, 0.5}) {
    const double age = looped(time_of(frame) + lag);
    broken_ring(energy, {{0, kChargeFloor - 1}, 22 + 24 * age, 0.14}, 3, 5 * (1 - age), age + lag);
  }
  for (int i = 0; i < kStreaks; ++i) {
    const double age = looped(time_of(frame) + i * 2.0 / kStreaks);
    const Point root{(i - 3) * 8 * (1 - 0.45 * age), 24 - 92 * age};
    tongue(energy,
           {.root = root, .length = 12 + 22 * swell(age), .width = 4 * swell(age), .wave = age + i * 0.3});
  }
}

void charge_back(Canvas& canvas, int frame) {
  glowing(kShell, charge_shell)(canvas, frame);
  glow(canvas, {0, 6}, 30, 42, rgb(0xb8ecff, 0.7));
  glowing(kChakra, charge_currents)(canvas, frame);
}

// Serves both auras, which hold it at different heights, so nothing in it marks the floor.
// The middle ones stay below the face.
void rising_wisps(Energy& energy, int frame) {
  constexpr int kWisps = 7;
  for (int i = 0; i < kWisps; ++i) {
    const double age = looped(time_of(frame) + i * 3.0 / kWisps);
    const double x = (i - 3) * 7.5;
    tongue(energy, {.root = {x * (1 - 0.25 * age), 6 - (16 + 10 * std::abs(i - 3)) * age},
                    .length = 14 + 16 * swell(age),
                    .width = 4.4 * swell(age),
                    .wave = age + 0.37 * i,
                    .heat = 1.2});
  }
}

// Two rings with a band of marks between them, which turns on by one pair of marks in a loop.
void seal_wheel(Energy& energy, const Orbit& rim, double time) {
  constexpr int kPairs = 8;
  const auto at = [&](double depth, double angle) { return mix(rim.at(angle), rim.centre, depth); };
  wire(energy, rim.path(), 2.4, 1.4);
  wire(energy, Orbit{rim.centre, rim.radius * 0.74, rim.squash}.path(), 1.4, 0.9);
  for (int i = 0; i < kPairs; ++i) {
    const double angle = (i + time) * kTurn / kPairs;
    const double next = angle + kTurn / kPairs / 2;
    energy.plate({at(-0.2, angle), at(0.08, angle + 0.09), at(0.24, angle), at(0.08, angle - 0.09)}, 1.6,
                 1.1);
    wire(energy, {at(0.19, next - 0.14), at(0.08, next - 0.05), at(0.19, next + 0.05), at(0.08, next + 0.14)},
         1.3, 1);
  }
}

void seal_back(Energy& energy, int frame) {
  constexpr int kShafts = 9;
  const double time = time_of(frame);
  seal_wheel(energy, {{4, -48}, 33}, time);
  broken_ring(energy, {{4, -48}, 18}, 3, 2.4, -time);
  broken_ring(energy, {{4, -1}, 36, 0.15}, 4, 3.2, time);
  wire(energy, Orbit{{4, -1}, 26, 0.13}.path(), 1.4, 0.8);
  for (int i = 0; i < kShafts; ++i) {
    const double age = looped(time + i * 4.0 / kShafts);
    const Point foot{4 + (i - 4) * 8.5, -100 * age * age};
    energy.streak({foot, foot - Point{0, 14 + 22 * swell(age)}}, 2.4 * swell(age), 0.9, 0.7);
  }
}

void jutsu_back(Canvas& canvas, int frame) {
  glow(canvas, {4, -48}, 52, 52, rgb(0x0c2078, 0.8));
  glowing(kSeal, seal_back)(canvas, frame);
}

// The game turns it so that its head leads.
void inflowing_mote(Energy& energy, int frame) {
  energy.streak({{-5.0 - 2 * frame, 0}, {3, 0}}, 2.8 - 0.2 * frame, 1.4, 0.85);
}

void rising_spark(Energy& energy, int frame) {
  if (frame == 0) {
    glint(energy, {}, 3.6);
  } else {
    energy.streak({{0, -2}, {0, 3.0 + 3 * frame}}, 2.8 - 0.4 * frame, 1.3, 0.2);
  }
}

}  // namespace

Pictures aura_pictures() {
  const Element mote = with_halo(kChakra, 1);
  return {
      {"spr_sfx_chakra_charge_back",
       496,
       kFrames,
       reaching(64, 100, 64, 52, 1),
       charge_back,
       {{{1, -kChargeFloor}}, true},
       {0.8}},
      {"spr_sfx_chakra_charge_front",
       497,
       kFrames,
       reaching(36, 68, 36, 12),
       glowing(kChakra, rising_wisps),
       {{{1, -14}}},
       {0.6}},
      {"spr_sfx_jutsu_charge_back",
       500,
       kFrames,
       reaching(52, 128, 60, 14, 1),
       jutsu_back,
       {{{-4, 0}}, true},
       {0.8}},
      {"spr_sfx_chakra_charge_particles", 498, 4, around(16), glowing(mote, inflowing_mote)},
      {"spr_sfx_chakra_charge_sparks", 499, 3, around(14), glowing(mote, rising_spark)},
  };
}

}  // namespace bake
