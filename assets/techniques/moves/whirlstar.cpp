// Tavik's wind star: five feathered sickles round an orb, which opens into a storm.

#include "techniques/brushes/elements.h"
#include "techniques/brushes/wind.h"
#include "techniques/moves/move_object.h"
#include "techniques/moves/moves.h"

namespace bake {
namespace {

constexpr int kBlades = 5;
// The game draws its growing circle about this point.
constexpr Point kStormEye{24, 0};

struct Star {
  Point centre;
  double radius = 0;
  double spin = 0;  // 1 takes each blade to the place of the next
  double squash = 1;
  double tilt = 0;
};

Path seen_on(const Star& star, const Path& flat) {
  // The blade comes here already turned to its angle, so the squash flattens the whole disc, as if
  // seen aslant. Squashed before turning, each blade would be thinned along its own axes and the
  // disc would stay round.
  return placed(stretched(flat, 1, star.squash), star.centre, star.radius, star.tilt);
}

// A sickle of unit length whose trailing edge splits into three feathers.
Path blade(double angle) {
  // Points written twice are the tips and notches of the feathers, such as the tip at (0.97, -0.3)
  // and the notch at (0.76, -0.11); move both of a pair together.
  const Path outline = loop({{0.1, 0.12},
                             {0.45, 0.22},
                             {0.8, 0.06},
                             {0.97, -0.3},
                             {0.97, -0.3},
                             {0.76, -0.11},
                             {0.76, -0.11},
                             {0.7, -0.29},
                             {0.7, -0.29},
                             {0.55, -0.06},
                             {0.55, -0.06},
                             {0.45, -0.23},
                             {0.45, -0.23},
                             {0.33, -0.04},
                             {0.33, -0.04},
                             {0.12, -0.1}});
  return placed(outline, {}, 1, angle);
}

void whirlstar(Energy& energy, const Star& star) {
  energy.shine(star.centre, star.radius * 1.25, star.radius * 1.25 * star.squash, 0.9);
  for (int i = 0; i < kBlades; ++i) {
    // A spin of 1/3 turns the star 24 degrees, and 1 turns it 72, on to the next blade. The blades
    // are alike, so three frames a third apart loop without a jump.
    const double angle = (i + star.spin) * kTurn / kBlades;
    energy.plate(seen_on(star, blade(angle)), star.radius * 0.09 * star.squash, kLightHeat);
    const Path edge = curve({{0.15, 0.09}, {0.46, 0.16}, {0.78, 0.03}, {0.95, -0.26}});
    energy.streak(seen_on(star, placed(edge, {}, 1, angle)), star.radius * 0.11, 1.6);
    // The trail lies close to the tips, which are about 1.02 from the hub, and runs back against
    // the spin.
    energy.streak(seen_on(star, spiral({}, 1, 1.04, angle - 0.3, -0.95)), 1.4 + star.radius * 0.05, 1, 0.2);
  }
  orb(energy, {star.centre, 3 + star.radius * 0.22, 3, star.spin});
}

void cast(Energy& energy, int frame) {
  indraught(energy, {.radius = 14, .spin = frame / 3.0}, 32);
  whirlstar(energy, {.radius = 17, .spin = frame / 3.0});
}

// Held low on the first frame, then spinning overhead.
void stance(Energy& energy, int frame) {
  if (frame == 0) {
    whirlstar(energy, {.radius = 26});
    return;
  }
  // Frames 1 to 3 have spins 1/3, 2/3 and 1, so going back to frame 1 after the last carries on
  // evenly.
  const Star star{{0, -8}, 52, frame / 3.0, 0.6, -0.12};
  // Shares the star's centre, squash and tilt to lie in its plane, 9 outside its radius.
  broken_ring(energy, {star.centre, 61, star.squash, star.tilt}, 3, 3, star.spin);
  whirlstar(energy, star);
}

void run(Energy& energy, int frame) {
  Random random = flicker(4, frame);
  wake(energy, {.head = {-14, 0}, .length = 76, .breadth = 44, .lines = 7}, random);
  whirlstar(energy, {{-6, 0}, 38, frame / 3.0, 0.6, 0.15});
}

void attack_start(Energy& energy, int frame) {
  // Flicker and spin both repeat every three frames, so frames 2 and 5, of equal radius, paint the
  // same star.
  Random random = flicker(5, frame % 3);
  if (frame == 0) {
    whirlstar(energy, {.radius = 34, .squash = 0.75, .tilt = 0.4});
    return;
  }
  const double radius = frame == 1 ? 34 : 42;
  if (frame == 1) wake(energy, {.head = kStormEye, .length = 90, .breadth = 60, .lines = 7}, random);
  shreds(energy, {kStormEye, radius * 0.95}, 14, random);
  whirlstar(energy, {kStormEye, radius, frame % 3 / 3.0});
}

void attack_loop(Energy& energy, int frame) {
  constexpr int kArms = 7;
  Random random = flicker(6, frame);
  const double spin = frame / 3.0;
  for (int i = 0; i < kArms; ++i) {
    // An arm moves on to the next one's place over three frames, as the blades do, while its outer
    // radius is drawn anew on each frame.
    energy.streak(spiral(kStormEye, 46, random.between(68, 80), (i + spin) * kTurn / kArms, -1.7), 7, 1.1,
                  0.35);
  }
  shreds(energy, {kStormEye, 62}, 18, random);
  whirlstar(energy, {kStormEye, 50, spin});
}

void attack_finish(Energy& energy, int frame) {
  // The star shrinks through 46, 37 and 28 as air is drawn in, then the gust ages from 0 to 1 by
  // quarters over frames 3 to 7.
  constexpr int kBurstFrame = 3;
  if (frame < kBurstFrame) {
    indraught(energy, {.centre = kStormEye, .radius = 40, .spin = frame / 3.0}, 76);
    whirlstar(energy, {kStormEye, 46.0 - 9 * frame, frame / 3.0});
  } else {
    gust(energy, {.centre = kStormEye, .arms = kBlades}, 70, (frame - kBurstFrame) / 4.0);
  }
}

}  // namespace

Pictures whirlstar_phases() {
  // With kStormEye added, the storm centres on (34, -40) from the feet. The second place of
  // attack_start repeats this one, and the two must agree or the star jumps between phases.
  const Staging thrust{{{10, -40}}};
  const MoveObject star{"galeth_whirlstar", kWind, kHalfAndHalf};
  // The storm is seen through the white flash that it raises, and needs no fine detail.
  constexpr Format kStorm = reaching(74, 98, 122, 98, 1);
  return {
      star.phase("cast", 171, 3, around(42), cast, {{{-20, -28}}}),
      star.phase("stance", 173, 4, reaching(72, 56, 72, 42), stance, {{{-8, -46}, {-10, -78}}, true}),
      star.phase("run", 175, 3, reaching(98, 36, 44, 36), run, {{seen_in_run({-4, -38})}}),
      star.phase("attack_start", 177, 6, reaching(74, 76, 100, 76, 1), attack_start,
                 {{{-34, -38}, {10, -40}}}),
      star.phase("attack_loop", 180, 3, kStorm, attack_loop, thrust),
      star.phase("attack_finish", 182, 8, kStorm, attack_finish, thrust),
  };
}

}  // namespace bake
