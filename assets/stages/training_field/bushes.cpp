/*
 * Paints the three clumps of plants that stand on the far part of the meadow. Each begins with a
 * soft shadow on the ground and has grass over its foot, which hides where it meets the turf. Each
 * picture has one generator with a fixed seed, handed from part to part, so it comes out the same
 * each time, but a new draw or a change of order alters everything after it.
 */
#include "paint/texture.h"
#include "stages/plants.h"
#include "stages/stones.h"
#include "stages/training_field/layers.h"
#include "stages/training_field/palette.h"

namespace bake::training_field {
namespace {

void paint_grass_fringe(Canvas& canvas, Random& random, Point foot, double reach) {
  for (int i = 0; i < reach; ++i) {
    // Later tufts stand up to 3 units lower and are lighter, so the fringe is painted from back to
    // front.
    const Point root = foot + Point{random.spread(reach), 3 * i / reach};
    paint_tuft(canvas, random, kGrass, root, random.between(3, 7), 0.45 + 0.2 * i / reach);
  }
}

void paint_bush(Canvas& canvas, Random& random, Point foot, Point radii) {
  glow(canvas, foot + Point{4, 0}, radii.x * 1.7, 7, faded(kShadow, 0.6));
  // The crown's centre is its half height plus 3 above the foot, so its lower edge ends 3 units
  // above the ground and the fringe fills the gap.
  paint_crown(canvas, random, {kLeaves.hazed(kAir, 0.1), 3.2, 8}, foot - Point{0, radii.y + 3}, radii, 0.56);
  paint_grass_fringe(canvas, random, foot, radii.x + 4);
}

void paint_stone_lantern(Canvas& canvas, Random& random, Point foot) {
  // Parts are given relative to the foot, with negative y upwards. Later ones cover the joints of
  // earlier ones.
  const auto add = [&](const Path& part, double tone) {
    paint_stone(canvas, random, placed(part, foot), kStone, tone);
  };
  glow(canvas, foot + Point{5, 0}, 22, 5, faded(kShadow, 0.6));
  add({{-4, -4}, {-3, -23}, {3, -23}, {4, -4}}, 0.62);
  add({{-9, 0}, {-7, -5}, {7, -5}, {9, 0}}, 0.66);
  add({{-5, -22}, {-10, -26}, {-10, -28}, {10, -28}, {10, -26}, {5, -22}}, 0.6);
  add(rectangle(-6.5, -39, 13, 11), 0.68);
  fill(canvas, placed(rectangle(-3, -36.5, 6, 6.5), foot), kStone(0.12));
  add(loop({{-15, -42},
            {-15, -42},
            {-8, -43},
            {0, -49},
            {0, -49},
            {8, -43},
            {15, -42},
            {15, -42},
            {11, -38},
            {-11, -38}}),
      0.66);
  add(ellipse({0, -50.5}, 2.6, 3), 0.74);
  // The light comes from the left, so the shade lies along the right side of the post.
  fill(canvas, placed({{1.2, -5}, {1, -22}, {3, -22}, {4, -5}}, foot), faded(kShadow, 0.35));
  // Starts at -38, where the roof's lower edge ends, as the shade it casts on the box.
  fill(canvas, placed(rectangle(-6.5, -38, 13, 2), foot), faded(kShadow, 0.45));
  paint_grass_fringe(canvas, random, foot, 10);
}

void paint_cane(Canvas& canvas, Random& random, Point foot, Point tip, double tone) {
  // The middle point has 55% of the climb but only 30% of the sideways reach, so a cane rises
  // steeply and leans out near its tip.
  const Path spine = curve({foot, {std::lerp(foot.x, tip.x, 0.3), std::lerp(foot.y, tip.y, 0.55)}, tip});
  fill(canvas, tapered(spine, 2.4, 0.7), kGrass(tone - 0.12));
  fill(canvas, placed(tapered(spine, 0.9, 0.3), {-0.5, 0}), kGrass(tone + 0.2));
  for (double t = 0.12; t < 1; t += 0.11) {
    const Point node = along(spine, t);
    stroke(canvas, {node - Point{1, 0}, node + Point{1, 0}}, 0.5, kGrass(tone - 0.3));
    // Leaves grow only on the nodes above 40% of the cane; those below stay bare.
    for (int leaf = 0; leaf < 5 && t > 0.4; ++leaf) {
      const Point root = node + Point{random.spread(4), random.spread(2)};
      // A quarter turn points straight down. The leaves swing from it to alternate sides by 0.6 to
      // 1.7 radians, from drooping to just above level.
      const Point end = root + polar(kTurn / 4 + (leaf % 2 ? 1 : -1) * random.between(0.6, 1.7), 9);
      fill(canvas, spindle(curve({root, end}), 1.7), kLeaves(tone + random.spread(0.16)));
    }
  }
}

}  // namespace

void paint_lantern_bush(Canvas& canvas) {
  Random random(61);
  paint_bush(canvas, random, {284, 461}, {24, 13});
  paint_bush(canvas, random, {330, 463}, {14, 7});
  paint_stone_lantern(canvas, random, {308, 467});
}

void paint_flowering_bush(Canvas& canvas) {
  Random random(62);
  paint_bush(canvas, random, {750, 463}, {26, 13});
  for (int i = 0; i < 70; ++i) {
    const Point at = point_in_disc(random);
    // The crown's centre is at y 447, so the blossom sits 4 units higher and leaves the underside
    // green. It gets lighter towards the top.
    fill(canvas, circle({749 + at.x * 28, 443 + at.y * 13}, 1.2), kBlossom(0.76 - 0.22 * at.y));
  }
  paint_boulder(canvas, random, {784, 466}, {20, 11}, kStone);
}

void paint_bamboo(Canvas& canvas) {
  Random random(63);
  glow(canvas, {698, 464}, 30, 6, faded(kShadow, 0.6));
  for (int i = 0; i < 11; ++i) {
    const double side = random.spread(1);
    // One number sets both ends, 12 units at the foot and 22 at the tip, so the canes spread like
    // a fan. Tones climb from 0.4 to 0.7, with the lightest in front.
    paint_cane(canvas, random, {696 + side * 12, 464}, {696 + side * 22, random.between(396, 416)},
               0.4 + 0.03 * i);
  }
  paint_grass_fringe(canvas, random, {696, 464}, 18);
}

}  // namespace bake::training_field
