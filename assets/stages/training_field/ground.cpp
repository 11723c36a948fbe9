/*
 * Paints the strip of ground the fighters stand on, with the bank below it, and the shadows and
 * petals that lie on it. A few functions of place decide where earth, grass and moss go, and the
 * scattered details ask the same functions, so pebbles stay on the path and tufts stay off it. All
 * noise repeats after kGroundPeriod, and whatever may cross a side is wrapped.
 */
#include "paint/texture.h"
#include "stages/plants.h"
#include "stages/scenery.h"
#include "stages/stones.h"
#include "stages/training_field/layers.h"
#include "stages/training_field/palette.h"

namespace bake::training_field {
namespace {

constexpr double kMeadowTop = kGroundTop + 6;
constexpr double kBrink = kFloor + 15;

// Noise that repeats with the ground: `across` features to a tile, each `height` units tall.
double patches(Point at, int across, double height, std::uint32_t seed) {
  // One tile spans exactly `across` steps of noise, which is also the period, so both sides match.
  return fractal_noise(at.x * across / kGroundPeriod, at.y / height, seed, 3, across);
}

// Above 0 the grass is trodden away.
double wear(Point at) {
  // The path is centred on y 501 and, without noise, ends 19 units to each side, at 482 and 520.
  // Noise of 0.5 moves that edge by 0.42 * 0.5 * 19 = 4 units.
  return 1 - std::abs(at.y - 501) / 19 + 0.42 * patches(at, 9, 7, 3);
}

double meadow_edge(double x) {
  return kMeadowTop + 2 + 4 * patches({x, 0.5}, 6, 1, 50);
}

double grass_tone(Point at) {
  // Brightest between y 464 and 470, and darker towards both the far edge and the viewer.
  return 0.63 - 0.14 * smoothstep(470, 525, at.y) - 0.14 * smoothstep(464, 450, at.y) +
         0.22 * patches(at, 6, 7, 8);
}

Color turf_color(Point at) {
  // Clear outside the meadow, so the bank painted earlier stays visible below the brink.
  if (at.y < meadow_edge(at.x) || at.y > kBrink) return faded(kBlack, 0);
  const double bare = wear(at);
  const double earth_tone = 0.56 + 0.2 * smoothstep(0, 0.6, bare) + 0.12 * patches(at, 12, 3.5, 15);
  // The narrow range gives the path a crisp edge that is still smoothed a little.
  return mix(kGrass(banded(grass_tone(at), 12)), kEarth(banded(earth_tone, 14)),
             smoothstep(-0.04, 0.04, bare));
}

void paint_bank(Canvas& canvas) {
  Random random(12);
  // Shows as dark joints between the stones. The blocks fill the tile from side to side, so its
  // seam falls on a joint.
  fill(canvas, rectangle(0, kBrink - 2, kGroundPeriod, 56), kStone(0.1));
  paint_masonry(canvas, random, {0, kBrink - 2}, {kGroundPeriod, 56}, {23, 12}, kStone,
                [](Point at) { return 0.47 - (at.y - kBrink) / 260 + 0.1 * patches(at, 5, 20, 2); });
}

void paint_moss(Canvas& canvas) {
  shade(canvas, [](Point at) {
    if (at.y < kBrink) return faded(kBlack, 0);
    // Broad patches broken up by fine ones. Growth drops with depth, so the moss thins out down
    // the bank.
    const double growth = patches(at, 16, 22, 30) + 0.4 * patches(at, 120, 4, 31) - (at.y - kBrink) / 90;
    return faded(kGrass(0.16 + 0.2 * growth), 0.55 * smoothstep(0.05, 0.15, growth));
  });
  fill(canvas, rectangle(0, kBrink, kGroundPeriod, 18),
       Ink::vertical(kBrink + 3, kBrink + 18, faded(kStone(0), 0.8), faded(kStone(0), 0)));
}

void paint_pebbles(Canvas& canvas) {
  Random random(5);
  for (int i = 0; i < 170; ++i) {
    const Point at = point_in(random, {0, 484}, {kGroundPeriod, 36});
    // The fourth power keeps most pebbles near 0.5: a draw of 0.5 gives 0.59, and only a draw of 1
    // would give 2.
    const double size = 0.5 + 1.5 * std::pow(random.unit(), 4);
    // Only kept pebbles draw a tone, so changing the wear also moves the pebbles that come later.
    if (wear(at) < 0.1) continue;
    fill(canvas, ellipse(at + Point{0.6, 0.4} * size, size * 1.6, size * 0.6), faded(kEarth(0.3), 0.6));
    fill(canvas, ellipse(at, size * 1.2, size * 0.65), kEarth(random.between(0.6, 1)));
  }
}

void paint_grass(Canvas& canvas) {
  constexpr int kTufts = 2600;
  Random random(9);
  for (int i = 0; i < kTufts; ++i) {
    const double nearness = 1.0 * i / kTufts;
    const double x = random.unit() * kGroundPeriod;
    // Tufts run from the far edge to the brink, so near ones cover far ones. The power packs them
    // towards the back, where they are smaller: the first half fills 41% of the way.
    const Point foot{x, std::lerp(meadow_edge(x) + 0.5, kBrink, std::pow(nearness, 1.3))};
    if (wear(foot) > 0.06) continue;
    const double height = random.between(2, 4.4) * (1 + 0.4 * nearness);
    paint_tuft(canvas, random, kGrass, foot, height, grass_tone(foot) + 0.02);
    // Flowers keep to a few patches and sit at the height of the tuft's tips.
    if (patches(foot, 10, 12, 40) > 0.3 && random.chance(0.4)) {
      fill(canvas, circle(foot - Point{0, height}, 0.7), random.chance(0.5) ? rgb(0xfffbe8) : rgb(0xf6dc68));
    }
  }
}

void paint_overhang(Canvas& canvas) {
  Random random(17);
  // The dark blades hang lowest and longest; each lighter set starts higher and is shorter, so the
  // darker tips show beneath it.
  for (const double tone : {0.2, 0.36, 0.52}) {
    for (int i = 0; i < 260; ++i) {
      const Point root{random.unit() * kGroundPeriod, kBrink + 3 - 9 * tone};
      paint_tuft(canvas, random, kGrass, root, -8 - 6 * patches(root, 20, 50, 7) + 3 * tone, tone);
    }
  }
}

void paint_ivy(Canvas& canvas) {
  Random random(29);
  for (const double root : {52, 60, 71, 158, 166, 236, 352, 361, 368, 380, 470}) {
    const double drop = random.between(14, 40);
    const Path stem = roughened({{root, kBrink}, {root + random.spread(4), kBrink + drop}}, 2.5, 14, 5);
    stroke(canvas, stem, 0.6, kLeaves(0.2));
    // A leaf about every 1.1 units of drop, whatever the length of the stem.
    for (double t = 0; t < 1; t += 1.1 / drop) {
      const double side = random.spread(1);
      // The leaves spread 4 units to each side at the root and 1.5 at the tip, so the vine tapers.
      const Point at = along(stem, t) + Point{side * (4 - 2.5 * t), 0};
      // The leaf's shadow goes first, which sets it off from the leaves already painted.
      paint_leaf(canvas, at + Point{0.8, 1.2}, 4.4, kTurn / 4 - side, faded(kStone(0), 0.5));
      paint_leaf(canvas, at, 4.4, kTurn / 4 - side, kLeaves(random.between(0.32, 0.6)));
    }
  }
}

// Treetops from below the bank, in shadow.
void paint_undergrowth(Canvas& canvas) {
  const Foliage foliage{kLeaves, 6, 13};
  Random random(23);
  for (const double x : {20, 78, 205, 262, 310, 440}) {
    // Centres lie 0 to 12 units below the room's lower edge, so of a half height of 16 only the
    // top 4 to 16 units are in sight.
    const Point centre{x, kRoomHeight + random.between(0, 12)};
    paint_crown(canvas, random, foliage, centre, {random.between(24, 40), 16}, 0.17);
  }
}

}  // namespace

void paint_ground(Canvas& canvas) {
  paint_bank(canvas);
  paint_moss(canvas);
  shade(canvas, turf_color);
  // The bank, moss and turf already match at the sides; these scattered shapes may stick out.
  // Grass comes after the ivy and the hanging blades to cover their roots.
  wrapped(canvas, {kGroundPeriod, 0}, [&] {
    paint_pebbles(canvas);
    paint_ivy(canvas);
    paint_overhang(canvas);
    paint_grass(canvas);
    paint_undergrowth(canvas);
  });
}

namespace {

// The shadow of a crown, with flecks of sun in it; it ends short of the picture's edges.
void paint_crown_shadow(Canvas& canvas, Point centre, double reach) {
  shade(canvas, [&](Point at) {
    // 1 at the centre, 0 on an ellipse of `reach` by 30, and negative outside it.
    const double cover = 1 - std::hypot((at.x - centre.x) / reach, (at.y - centre.y) / 30);
    const double leaves =
        0.62 * cover + 0.4 * fractal_noise(at.x / 17, at.y / 3.6, 2, 2) * smoothstep(-0.1, 0.2, cover);
    return faded(kShadow,
                 0.36 * smoothstep(0.1, 0.2, leaves) * smoothstep(kMeadowTop - 2, kMeadowTop + 4, at.y));
  });
}

}  // namespace

void paint_dappled_shade(Canvas& canvas) {
  paint_crown_shadow(canvas, {80, 481}, 275);
}

void paint_fallen_blossom(Canvas& canvas) {
  paint_crown_shadow(canvas, {970, 481}, 195);
  Random random(3);
  for (int i = 0; i < 420; ++i) {
    // The second factor draws the petals inwards, so they lie thickest in the middle and thin out
    // towards the rim.
    const Point at = point_in_disc(random) * random.unit();
    const Color color = kBlossom(random.between(0.6, 1));
    paint_leaf(canvas, {950 + at.x * 175, 484 + at.y * 26}, 2.2, random.spread(0.5), color);
  }
}

}  // namespace bake::training_field
