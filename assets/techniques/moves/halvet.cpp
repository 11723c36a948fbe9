// Ilvra's healing: vines of light climb round her and shed their leaves.

#include "paint/brush.h"
#include "techniques/brushes/elements.h"
#include "techniques/brushes/motifs.h"
#include "techniques/moves/moves.h"

namespace bake {
namespace {

constexpr int kFrames = 9;
constexpr double kHeight = 84;

// The stalk is where the rib starts, so a leaf grows outwards from the vine and keeps its shape at
// any size.
void leaf(Energy& energy, Point stalk, double heading, double size) {
  const Path rib = placed(curve({{0, 0}, {0.5, -0.08}, {1, 0.05}}), stalk, size, heading);
  energy.streak(rib, size * 0.5, 1.05, 0.42);
}

// The stretch from `from` to `to` of a vine that winds up from the floor, all from 0 to 1.
void vine(Energy& energy, double start_angle, double from, double to) {
  constexpr int kLeaves = 7;
  const auto at = [&](double t) {
    const Orbit coil{{0, -2 - kHeight * t}, 20 + 9 * swell(t * 0.9 + 0.25), 0.22};
    return coil.at(start_angle + t * kTurn * 1.2);
  };
  energy.streak(sampled(48, [&](double t) { return at(std::lerp(from, to, t)); }), 3.6, 1.2, 0.6);
  for (int i = 0; i < kLeaves; ++i) {
    // Leaves sit at 0.6/7, 1.6/7 and so on up to 6.6/7, about 0.09 to 0.94, clear of both ends of
    // the vine.
    const double t = (i + 0.6) / kLeaves;
    // Leaves come in rising order, so the first one past the growing tip ends the work.
    if (t > to) return;
    // A leaf lets go once the withering end has passed it. With `from` at 0.9 the lowest has shed
    // about 0.81: it has risen 21 and kept about a fifth of its size.
    const double shed = std::max(from - t, 0.0);
    const Point stalk = at(t);
    const double size = 12 * smoothstep(-0.05, 0.2, to - t) * (1 - shed);
    leaf(energy, stalk + Point{stalk.x * shed * 0.6, -26 * shed}, kUp + stalk.x / 26 + shed * 2, size);
  }
}

void vines(Energy& energy, int frame) {
  const double age = frame / (kFrames - 1.0);
  const double grown = std::min(0.12 + age * 1.5, 1.0);
  // Withering sets in as growth ends: frame 4 gives 0.87 grown and 0 withered, frame 5 gives 1 and
  // 0.15, and the last frame leaves only the stretch from 0.9 up.
  const double withered = std::max(age - 0.55, 0.0) * 2;
  for (const double start_angle : {0.0, kBackward}) vine(energy, start_angle, withered, grown);
  broken_ring(energy, {{0, -2}, 22 + 11 * std::sqrt(age), 0.14}, 3, 1.4 + 2.6 * swell(age), age * 2);
  if (frame > 2 && frame < 7) glint(energy, {4, -42}, 13 * swell((frame - 2) / 5.0), 0.1 * frame);
}

void cast(Canvas& canvas, int frame) {
  // The half samples the middle of a frame, 0.06 to 0.94, so swell is not asked for its ends.
  const double strength = swell((frame + 0.5) / kFrames);
  glow(canvas, {0, -38}, 32, 46, faded(kHealing.body, 0.3 * strength));
  glow(canvas, {0, -2}, 36, 7, faded(kHealing.light, 0.7 * strength));
  glowing(kHealing, vines)(canvas, frame);
}

}  // namespace

Pictures halvet_phases() {
  return {{"halvet_jutsu_cast", 490, kFrames, reaching(56, 112, 56, 16), cast, {{{0, 0}}}, kHalfAndHalf}};
}

}  // namespace bake
