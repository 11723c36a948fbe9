/*
 * Draws a palm as a ringed, tapering trunk with a fan of drooping fronds over its top. paint_palm
 * hazes both ramps alike and picks each frond's angle, reach and tone; paint_frond adds the
 * leaflets.
 */
#include "stages/desert_night/palm.h"

#include "stages/desert_night/palette.h"

namespace bake::desert_night {
namespace {

constexpr Ramp kFronds{0x131a38, 0x1d3050, 0x35587a, 0x7ea2bc};
constexpr int kFrondCount = 15;
constexpr int kLeaflets = 18;

void paint_frond(Canvas& canvas, Point root, double angle, double reach, Color color) {
  // The loop below reads up to rib[kLeaflets], so this has to hold kLeaflets + 1 points.
  const Path rib = sampled(kLeaflets, [&](double t) {
    return root + polar(angle, reach * t) + Point{0, reach * 0.5 * t * t};
  });
  stroke(canvas, rib, 0.6, color);
  for (int i = 2; i <= kLeaflets; ++i) {
    const Point heading = rib[i] - rib[i - 1];
    // Leaflets are longest near the middle of the rib, at i = 9, and shorter towards both ends.
    const double size = reach * 0.22 * std::sin(0.4 + 2.3 * i / kLeaflets);
    for (const double side : {-0.8, 0.8}) {
      const Point tip = rib[i] + polar(std::atan2(heading.y, heading.x) + side, size) + Point{0, size * 0.4};
      fill(canvas, tapered({rib[i], tip}, 1.1, 0.1), color);
    }
  }
}

}  // namespace

void paint_palm(Canvas& canvas, Random& random, Point foot, Point top, double haze) {
  const Ramp bark = kRock.hazed(kAir, haze);
  const Ramp fronds = kFronds.hazed(kAir, haze);
  const double height = foot.y - top.y;
  const Path trunk = curve({foot, mix(foot, top, 0.5) - Point{(top.x - foot.x) * 0.2, 0}, top});
  fill(canvas, tapered(trunk, height * 0.06, height * 0.034), bark(0.14));
  for (double t = 0; t < 1; t += 2.2 / height) {
    fill(canvas, ellipse(along(trunk, t) - Point{0.6, 0}, height * 0.014, 0.6), bark(0.5));
  }
  for (int i = 0; i < kFrondCount; ++i) {
    // Steps of 4 through 15 places visit each place once, as 4 and 15 share no factor: 0, 4, 8,
    // 12, 1 and so on. Neighbours are thus painted at different times and overlap unevenly.
    const double fan = 2.0 * (i * 4 % kFrondCount) / (kFrondCount - 1) - 1;
    const double tone = 0.1 + 0.03 * i - 0.16 * fan;
    paint_frond(canvas, top, 2 * fan - kTurn / 4, height * random.between(0.3, 0.4), fronds(tone));
  }
}

}  // namespace bake::desert_night
