/*
 * Paints the terrace from its far kerb over the paving to the face below its brink, and the sand
 * blown over it. The heights at the top chain the parts together: the paving ends at kBrink, the
 * capping fills the 8 down to kFrieze, and the wall's masonry starts under the frieze. Paving,
 * kerb and facing each have their own seed, so a change to one leaves the stones of the others
 * alone. Sand on the paving comes before the facing, and the banks against the face come after it.
 */
#include "paint/texture.h"
#include "stages/desert_night/dunes.h"
#include "stages/desert_night/layers.h"
#include "stages/desert_night/palette.h"
#include "stages/scenery.h"
#include "stages/stones.h"

namespace bake::desert_night {
namespace {

constexpr double kFarEdge = kGroundTop + 10;
constexpr double kBrink = kFloor + 12;
constexpr double kFrieze = kBrink + 8;
constexpr double kFriezeHeight = 15;

// Where a point of the paving lies once its joints run together towards the horizon.
Point in_perspective(double x, double y) {
  // Lines meet at y = 250 in the middle of the room. Nothing moves at kBrink, and halfway up from
  // there to 250 the distance from the middle is halved. Only y below that meeting point, so above
  // 250, makes sense.
  return {kRoomWidth / 2.0 + (x - kRoomWidth / 2.0) * (y - 250) / (kBrink - 250), y};
}

void paint_paving(Canvas& canvas) {
  Random random(14);
  fill(canvas, rectangle(0, kFarEdge, kRoomWidth, kBrink - kFarEdge), kAshlar(0.47));
  double top = kFarEdge;
  for (const double depth : {6.0, 7.5, 9.0, 11.5, 14.0, 18.0}) {
    // Starts and ends far outside the room because the perspective draws the farther courses in
    // towards the middle.
    for (double x = -230 + random.spread(24); x < kRoomWidth + 200; x += 52) {
      // Each slab is 1 narrower and 0.6 shallower than its place, so the darker fill shows as
      // joints.
      Path slab = worn_block(random, {x, top}, {51, depth - 0.6});
      for (Point& point : slab) point = in_perspective(point.x, point.y);
      const double moonlit = smoothstep(520, 0, std::abs(x - 520));
      paint_stone(canvas, random, slab, kAshlar, 0.58 + 0.15 * moonlit + random.spread(0.045));
    }
    top += depth;
  }
}

// The low wall along the far side.
void paint_kerb(Canvas& canvas) {
  Random random(15);
  fill(canvas, rectangle(0, kFarEdge, kRoomWidth, 7),
       Ink::vertical(kFarEdge, kFarEdge + 7, faded(kShadow, 0.45), faded(kShadow, 0)));
  paint_masonry(canvas, random, {0, kGroundTop + 1}, {kRoomWidth, 10}, {19, 5}, kAshlar, [](Point at) {
    const bool upper = at.y < kGroundTop + 6;
    // Drops runs of upper blocks; the lower course stays whole, so the kerb has gaps but no
    // breaks.
    if (upper && noise(at.x / 60, 0.5, 8) < -0.12) return -1.0;
    return upper ? 0.56 : 0.44;
  });
}

void paint_frieze(Canvas& canvas) {
  fill(canvas, rectangle(0, kFrieze, kRoomWidth, kFriezeHeight), kAshlar(0.2));
  const Path stepped{{0, 12}, {0, 9},  {3, 9},  {3, 6},  {6, 6},  {6, 3},
                     {12, 3}, {12, 6}, {15, 6}, {15, 9}, {18, 9}, {18, 12}};
  for (double x = 0; x < kRoomWidth; x += 24) {
    const double tone = 0.38 + 0.1 * noise(x / 50, 0.5, 3);
    const Path relief = roughened(placed(stepped, {x, kFrieze + 1}), 0.35, 4, 2);
    // The same shape, lighter and 0.7 higher, leaves a thin lit edge along the top of each step.
    fill(canvas, placed(relief, {0, -0.7}), kAshlar(tone + 0.2));
    fill(canvas, relief, kAshlar(tone));
    fill(canvas, rectangle(x + 7.5, kFrieze + 8, 3, 5), kAshlar(0.16));
    // The relief is 18 wide in a pitch of 24, so x + 21 is the middle of the gap.
    fill(canvas, placed({{0, -2.6}, {2.6, 0}, {0, 2.6}, {-2.6, 0}}, {x + 21, kFrieze + 5.5}),
         mix(kAshlar(tone), rgb(0x3f9aa8), 0.55));
  }
}

void paint_facing(Canvas& canvas) {
  Random random(16);
  fill(canvas, rectangle(0, kBrink, kRoomWidth, kRoomHeight - kBrink), kAshlar(0.1));
  paint_masonry(canvas, random, {0, kFrieze + kFriezeHeight}, {kRoomWidth, 32}, {34, 15}, kAshlar,
                [](Point at) { return 0.31 - (at.y - kFrieze - kFriezeHeight) / 200; });
  paint_frieze(canvas);
  // The capping's shadow, which has to fall on the finished frieze.
  fill(canvas, rectangle(0, kFrieze, kRoomWidth, 7),
       Ink::vertical(kFrieze, kFrieze + 7, faded(kShadow, 0.8), faded(kShadow, 0)));
  paint_masonry(canvas, random, {0, kBrink}, {kRoomWidth, 8}, {52, 8}, kAshlar, [](Point) { return 0.44; });
  stroke(canvas, roughened({{0, kBrink}, {kRoomWidth, kBrink}}, 0.4, 9, 1), 0.9, kAshlar(0.9));
}

// Rippled sand on the paving wherever `depth_at` is above 0.
void paint_blown_sand(Canvas& canvas, const std::function<double(Point)>& depth_at) {
  shade(canvas, [&](Point at) {
    if (at.y < kFarEdge - 2 || at.y > kBrink) return faded(kBlack, 0);
    // The noise gives the sand a ragged border and can raise patches where `depth_at` is slightly
    // below 0; the sand is fully opaque from a depth of 0.22.
    const double depth = depth_at(at) + 0.5 * fractal_noise(at.x / 70, at.y / 9, 21, 3);
    const double ripple = std::sin(at.y * 1.7 + at.x * 0.12 + 4 * noise(at.x / 22, at.y / 9, 4));
    return faded(kSand(0.72 + 0.1 * std::min(depth, 1.0) + 0.035 * ripple), smoothstep(0, 0.22, depth));
  });
}

// Sand banked up against the terrace's face, highest at `x`.
void paint_sand_bank(Canvas& canvas, double x, double reach, double height) {
  // The foot lies 2 below the bottom of the room, so no edge shows there.
  paint_dune(canvas, kSand.hazed(kShadow, 0.36), {x, kRoomHeight + 2 - height}, {reach, height},
             moon_side(x));
}

}  // namespace

void paint_terrace(Canvas& canvas) {
  paint_paving(canvas);
  paint_kerb(canvas);
  // Runs from 0.3 at the kerb to -0.12 nearer the front, where only strong noise still brings up
  // sand.
  paint_blown_sand(canvas, [](Point at) { return 0.42 * smoothstep(482, kFarEdge, at.y) - 0.12; });
  paint_facing(canvas);
  paint_sand_bank(canvas, 392, 130, 27);
  paint_sand_bank(canvas, 640, 110, 19);
}

void paint_left_drift(Canvas& canvas) {
  // Falls from 0.7 at the left edge to -0.6 at x = 250 and beyond, low enough to outweigh the
  // noise. No terrace is painted here, unlike in paint_right_end.
  paint_blown_sand(canvas, [](Point at) { return 1.3 * smoothstep(250, 0, at.x) - 0.6; });
  paint_sand_bank(canvas, 70, 170, 42);
}

void paint_right_end(Canvas& canvas) {
  paint_terrace(canvas);
  paint_blown_sand(canvas, [](Point at) { return 1.3 * smoothstep(780, kRoomWidth, at.x) - 0.6; });
  paint_sand_bank(canvas, 960, 150, 40);
}

}  // namespace bake::desert_night
