// Tavik's two orbs of wind. Both go through the same phases and differ in size.

#include "techniques/brushes/elements.h"
#include "techniques/brushes/wind.h"
#include "techniques/moves/move_object.h"
#include "techniques/moves/moves.h"

namespace bake {
namespace {

// All that sets the two orbs apart; the painters take one of these and hold no special case for
// either.
struct Vorren {
  const char* name;
  int first_number;
  int arms;
  double cast_radius;
  double radius;
  double drawn_back_x;  // from the fighter, before the thrust
  double thrust_x;
  bool behind_fighter;
};

constexpr Vorren kSmall{"vorren", 151, 3, 9, 13.5, -34, 44, false};
constexpr Vorren kLarge{"thoril_vorren", 161, 5, 15, 26, -20, 61, true};

void cast(Energy& energy, const Vorren& kind, int frame) {
  const Orb ball{{}, kind.cast_radius, kind.arms, frame / 3.0};
  indraught(energy, ball, kind.cast_radius + 17);
  orb(energy, ball);
}

void run(Energy& energy, const Vorren& kind, int frame) {
  Random random = flicker(1, frame);
  const double radius = kind.radius * 0.85;
  wake(energy, {.length = 40 + radius * 1.5, .breadth = radius * 2.2, .lines = kind.arms + 3}, random);
  orb(energy, {{}, radius, kind.arms, frame / 3.0});
}

// The orb bores into what is in front of it, and sheds air as it does.
void grind(Energy& energy, const Vorren& kind, double swelling, double spin) {
  // The flicker hangs on the spin alone, so equal spins shed alike: frames 2 and 5 of attack_start
  // both have spin 2/3, which gives 4 here, and come out the same.
  Random random = flicker(2, static_cast<int>(spin * 6));
  const Orb ball{{}, kind.radius * swelling, kind.arms, spin};
  shreds(energy, ball, 17, random);
  backwash(energy, ball, 14 + kind.radius * 0.6);
  orb(energy, ball);
}

void attack_start(Energy& energy, const Vorren& kind, int frame) {
  Random random = flicker(3, frame);
  if (frame == 0) {
    orb(energy, {{}, kind.radius * 0.85, kind.arms});
    return;
  }
  if (frame == 1) wake(energy, {.length = 70, .breadth = kind.radius * 2, .lines = 6}, random);
  // Frame 1 swells to 1.12 along with the wake of the thrust, then the size holds while the spin
  // goes through 2/3, 0 and 1/3.
  grind(energy, kind, frame == 1 ? 1.12 : 1, frame % 3 / 3.0);
}

void attack_loop(Energy& energy, const Vorren& kind, int frame) {
  grind(energy, kind, 1 + 0.08 * frame, 0.2 + frame / 2.0);
}

// The combo's last blow shows frame 0 behind the fighter, so that frame is the bare orb.
void attack_finish(Energy& energy, const Vorren& kind, int frame) {
  constexpr int kBurstFrame = 3;
  if (frame == 0) {
    orb(energy, {{}, kind.radius, kind.arms});
  } else if (frame < kBurstFrame) {
    grind(energy, kind, 1 + 0.14 * frame, frame / 3.0);
  } else {
    // The burst ages 0, 0.5 and 1 over frames 3 to 5, so a change to the frame count must change
    // the divisor too.
    gust(energy, {.arms = kind.arms}, 20 + kind.radius * 1.45, (frame - kBurstFrame) / 2.0);
  }
}

void add_phases(Pictures& phases, const Vorren& kind) {
  const MoveObject object{kind.name, kWind, kHalfAndHalf};
  // Gives 60 for the small orb and 82 for the large, which leaves room round the gust of
  // attack_finish with its 39.6 and 57.7.
  const int reach = static_cast<int>(38 + kind.radius * 1.7);
  const Point thrust{kind.thrust_x, -40};
  const bool behind = kind.behind_fighter;
  int number = kind.first_number;
  const auto add = [&](const char* phase, int frames, auto paint, const Staging& staging, int density = 2) {
    const Format format = reaching(90, reach, reach, reach, density);
    // Copies what it captures, since the painter goes into the picture and `paint` is gone once
    // `add` returns.
    const auto paint_kind = [=](Energy& energy, int frame) { paint(energy, kind, frame); };
    phases.push_back(object.phase(phase, number, frames, format, paint_kind, staging));
    // Numbers follow the order of the calls below: 151 to 159 for the small orb, 161 to 169 for
    // the large. A sixth phase would give the small one 161 as well.
    number += 2;
  };
  add("cast", 3, cast, {{{-20, -28}}});
  add("run", 3, run, {{seen_in_run({-4, -38})}, behind});
  add("attack_start", 6, attack_start, {{{kind.drawn_back_x, -38}, thrust}, behind});
  add("attack_loop", 2, attack_loop, {{thrust}, behind});
  add("attack_finish", 6, attack_finish, {{thrust}, behind}, 1);
}

}  // namespace

Pictures vorren_phases() {
  Pictures phases;
  add_phases(phases, kSmall);
  add_phases(phases, kLarge);
  return phases;
}

}  // namespace bake
