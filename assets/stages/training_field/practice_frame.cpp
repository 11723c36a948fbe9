/*
 * Paints a roofed wooden frame hung with a target and plaques, with a staff rack to its left and a
 * straw dummy to its right. The exported function calls the part painters from back to front, and
 * later strokes cover earlier ones, so the order of the calls is the order of depth. One Random
 * with a fixed seed runs through the parts, so an extra draw in one of them changes the details of
 * those painted after it. y grows downwards: kBeam is above kFoot.
 */
#include "paint/texture.h"
#include "stages/plants.h"
#include "stages/training_field/layers.h"
#include "stages/training_field/palette.h"

namespace bake::training_field {
namespace {

constexpr double kMiddle = 512;
constexpr double kFoot = 468;
constexpr double kBeam = 408;
constexpr double kHalfSpan = 46;

constexpr Ramp kTimber = kWood.hazed(kSunlight, 0.1);

// Each turn is a dark stroke 2 wide under a light one 1.2 wide. With turns 1.7 apart, the next
// dark edge starts 0.7 below this turn's centre and just misses its light core, which ends at 0.6.
// A smaller step would eat into the light.
void paint_binding(Canvas& canvas, Point top, double width, int turns) {
  for (int turn = 0; turn < turns; ++turn) {
    const Point at = top + Point{0, 1.7 * turn};
    const Path rope = curve({at - Point{width / 2, 0}, at + Point{0, 0.9}, at + Point{width / 2, 0.3}});
    stroke(canvas, rope, 2, kStraw(0.1));
    stroke(canvas, rope, 1.2, Ink::linear(rope.front(), rope.back(), {{0, kStraw(1)}, {1, kStraw(0.35)}}));
  }
}

void paint_post(Canvas& canvas, Random& random, double x, double top, double width) {
  glow(canvas, {x + 6, kFoot + 1}, 20, 4, faded(kShadow, 0.6));
  paint_limb(canvas, random, {{{x, kFoot}, {x, top}}, width + 1, width}, kTimber, -1);
  paint_binding(canvas, {x, kFoot - 30}, width + 0.5, 7);
  // The tufts come last, to hide the line where the post meets the ground.
  for (int i = 0; i < 7; ++i) paint_tuft(canvas, random, kGrass, {x + random.spread(8), kFoot + 2}, 6, 0.58);
}

void paint_roof(Canvas& canvas, Random& random) {
  constexpr Ramp tiles{0x27354c, 0x435a74, 0x6f8b9e, 0xb4c8c8};
  const Path ridge =
      curve({{kMiddle - 56, 393}, {kMiddle - 36, 395}, {kMiddle + 36, 395}, {kMiddle + 56, 393}});
  const Path eaves =
      curve({{kMiddle - 68, 401}, {kMiddle - 42, 405}, {kMiddle + 42, 405}, {kMiddle + 68, 401}});
  stroke(canvas, placed(eaves, {0, 1.2}), 2.2, kTimber(0.12));
  // A dark sheet under the tiles: even at the wide eaves the strokes are about 1.1 apart and 2
  // wide, so they close up. It shows through between the tiles.
  for (int i = 0; i <= 120; ++i)
    stroke(canvas, {along(ridge, i / 120.0), along(eaves, i / 120.0)}, 2, tiles(0.22));
  for (int i = -17; i <= 17; ++i) {
    // The cube keeps the middle flat and lifts the ends. Row 8 gets a tenth of the curl and row 17
    // all of it, which puts its top at 393 and its bottom at 401, level with the ends of the ridge
    // and the eaves.
    const double curl = std::pow(std::abs(i) / 17.0, 3);
    const Point top{kMiddle + i * 3.25, 395 - 2 * curl};
    const Point bottom{kMiddle + i * 3.95, 405 - 4 * curl};
    const double tone = 0.62 + random.spread(0.1);
    stroke(canvas, {top, bottom}, 2.1, Ink::vertical(394, 405, tiles(tone + 0.2), tiles(tone - 0.12)));
    fill(canvas, circle(bottom, 1.2), tiles(0.85));
  }
  stroke(canvas, ridge, 3, tiles(0.25));
  stroke(canvas, placed(ridge, {0, -0.8}), 1.2, tiles(0.85));
}

void paint_target(Canvas& canvas, Random& random, Point centre, double radius) {
  // The cords run down to the height of the centre; the face, painted afterwards, hides their
  // lower ends.
  for (const double side : {-0.5, 0.5}) {
    stroke(canvas, {{centre.x + side * radius * 1.5, kBeam + 2}, centre + Point{side * radius, 0}}, 0.7,
           kStraw(0.3));
  }
  fill(canvas, circle(centre + Point{0.8, 0.5}, radius + 0.5), kStraw(0.05));
  // For a radius of 12 the discs measure 12, 10.2 and so on down to 1.2. Each covers the middle of
  // the one before, so they have to shrink.
  for (double ring = radius; ring > 1; ring -= 1.8) {
    fill(canvas, circle(centre, ring), kStraw(0.4));
    // Half a unit smaller and shifted by 0.39, the light disc stays inside the dark one and leaves
    // its rim thickest at the lower right.
    fill(canvas, circle(centre - Point{0.25, 0.3}, ring - 0.5), kStraw(random.between(0.7, 0.9)));
  }
  const Color paint = rgb(0xa8503f, 0.85);
  stroke_around(canvas, roughened(circle(centre, radius * 0.62), 0.4, 4, 1), radius * 0.17, paint);
  fill(canvas, circle(centre, radius * 0.22), paint);
}

// Wooden plaques that clatter when they are hit.
void paint_plaques(Canvas& canvas, Random& random, double left) {
  for (int i = 0; i < 3; ++i) {
    const Point top{left + 6.5 * i, kBeam + random.between(7, 15)};
    stroke(canvas, {{top.x, kBeam + 2}, top}, 0.5, kStraw(0.25));
    const Path plaque =
        placed({{0, 0}, {2.3, 1.6}, {2.3, 11}, {-2.3, 11}, {-2.3, 1.6}}, top, 1, random.spread(0.12));
    stroke_around(canvas, plaque, 0.8, kTimber(0.25));
    fill(canvas, plaque, kTimber(random.between(0.8, 1)));
    stroke(canvas, roughened({top + Point{0, 3}, top + Point{0, 9}}, 1, 2, i), 0.6, kTimber(0.2));
  }
}

void paint_dummy(Canvas& canvas, Random& random, double x) {
  paint_limb(canvas, random, {{{x - 13, 443}, {x + 13, 441}}, 3, 3}, kTimber, -1);
  paint_post(canvas, random, x, 430, 5);
  // The straw body spans 436 to 457, so it covers the crossing of arms and post as well as the
  // binding that paint_post put at 438.
  paint_limb(canvas, random, {{{x, 457}, {x, 436}}, 10, 13}, kStraw, -1);
  for (const double y : {440.0, 451.0}) paint_binding(canvas, {x, y}, 10.5, 1);
  fill(canvas, circle({x, 431}, 4.6),
       Ink::linear({x - 4, 428}, {x + 4, 435}, {{0, kStraw(1)}, {1, kStraw(0.3)}}));
  stroke(canvas, {{x - 4, 429.5}, {x + 4, 430}, {x + 8, 433}}, 1.4, rgb(0xa8503f));
}

void paint_staff_rack(Canvas& canvas, Random& random, double x) {
  glow(canvas, {x + 3, kFoot}, 20, 4, faded(kShadow, 0.6));
  for (const double side : {-11.0, 11.0})
    paint_limb(canvas, random, {{{x + side, kFoot}, {x + side, 440}}, 3.4, 3}, kTimber, -1);
  for (const double y : {445.0, 461.0})
    paint_limb(canvas, random, {{{x - 14, y}, {x + 14, y}}, 2.6, 2.6}, kTimber, -1);
  for (const double offset : {-6.0, -1.0, 5.0}) {
    const Path staff{{x + offset, kFoot}, {x + offset + random.between(0, 4), random.between(420, 430)}};
    stroke(canvas, staff, 1.8, kTimber(0.3));
    stroke(canvas, placed(staff, {-0.4, 0}), 0.8, kTimber(0.9));
  }
}

}  // namespace

void paint_practice_frame(Canvas& canvas) {
  Random random(71);
  // Target and plaques go before the beam, which covers the upper ends of their cords at kBeam +
  // 2. The roof comes after the posts to cover their tops at 402.
  paint_target(canvas, random, {kMiddle, 431}, 12);
  paint_plaques(canvas, random, kMiddle - 34);
  paint_plaques(canvas, random, kMiddle + 21);
  for (const double side : {-1.0, 1.0}) paint_post(canvas, random, kMiddle + side * kHalfSpan, 402, 8);
  paint_limb(canvas, random, {{{kMiddle - 58, kBeam + 2}, {kMiddle + 58, kBeam + 2}}, 5, 5}, kWood, -1);
  paint_roof(canvas, random);
  paint_staff_rack(canvas, random, 434);
  paint_dummy(canvas, random, 586);
  // Paler than the fighters, whose heads pass in front of it.
  tint(canvas, Ink::vertical(kBeam, kFoot + 8, faded(kAir, 0.12), faded(kGrass(0.75), 0.34)));
}

}  // namespace bake::training_field
