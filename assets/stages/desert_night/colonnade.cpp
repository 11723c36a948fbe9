/*
 * Paints the ruins in front of the desert stage: portals, broken columns, rubble and braziers.
 * Coordinates are the room's, so the ground line at 470 lies inside a strip that begins at 256.
 * Pieces are built from worn slabs and painted from back to front, so the order of calls decides
 * what covers what. One seeded generator runs through them all.
 */
#include "paint/texture.h"
#include "stages/desert_night/layers.h"
#include "stages/desert_night/palette.h"
#include "stages/plants.h"
#include "stages/scenery.h"
#include "stages/stones.h"

namespace bake::desert_night {
namespace {

constexpr double kFoot = 470;
constexpr double kDrumHeight = 17;
constexpr double kColumnWidth = 21;

// Paints the stone first and then lays seven translucent flutes over it. The clip makes them
// follow the outline, broken or whole, and ends with `saved`.
void paint_drum(Canvas& canvas, Random& random, Point top, const Path& outline) {
  const double tone = 0.52 + random.spread(0.03);
  paint_stone(canvas, random, outline, kAshlar, tone);
  const Saved saved(canvas);
  clip(canvas, outline);
  for (int flute = 0; flute < 7; ++flute) {
    // The flutes are equal angles round the visible half of the drum, seen from the front. The
    // outer ones are about 1 wide and the middle one 4.7, which makes the flat shape look round.
    const double from = -std::cos(flute * kTurn / 14);
    const double to = -std::cos((flute + 1) * kTurn / 14);
    // Flutes get lighter towards the moon's side and darker away from it, by up to 0.285 at the
    // edges.
    const double light = tone + 0.15 * (from + to) * moon_side(top.x);
    const double groove = 0.1 * moon_side(top.x);
    const Point start = top + Point{from * kColumnWidth / 2, -10};
    const double width = (to - from) * kColumnWidth / 2;
    fill(canvas, rectangle(start.x, start.y, width, kDrumHeight + 9.4),
         Ink::linear(start, start + Point{width, 0},
                     {{0, faded(kAshlar(light + groove), 0.7)}, {1, faded(kAshlar(light - groove), 0.7)}}));
  }
}

void paint_slab(Canvas& canvas, Random& random, Point top, Point size, double tone) {
  paint_stone(canvas, random, worn_block(random, top - Point{size.x / 2, 0}, size), kAshlar, tone);
}

void paint_column(Canvas& canvas, Random& random, double x, int drums, bool whole) {
  glow(canvas, {x - 8 * moon_side(x), kFoot + 1}, 30, 7, faded(kShadow, 0.6));
  // Leaves room for the base slabs. Each drum moves this up by 17 before it is painted, so four
  // drums have their tops at 444, 427, 410 and 393.
  double top = kFoot - 9;
  for (int drum = 0; drum < drums; ++drum) {
    top -= kDrumHeight;
    const Point at{x + random.spread(0.6), top};
    // A dark joint. The drum painted next hides its upper half, and the rest stays as a shadow on
    // the drum below.
    fill(canvas, rectangle(at.x - 9, top + kDrumHeight - 2, 18, 4), kAshlar(0.3));
    const bool broken = !whole && drum == drums - 1;
    const Path stump =
        placed({{-10.5, 17}, {-10.5, 2}, {-5, -4}, {-1, 3}, {4, 2}, {10.5, 10}, {10.5, 17}}, at);
    // Made even when the stump is used instead, with the same generator as the other pieces.
    const Path sound = worn_block(random, at - Point{kColumnWidth / 2, 0}, {kColumnWidth, kDrumHeight});
    paint_drum(canvas, random, at, broken ? roughened(stump, 1, 5, drum) : sound);
  }
  // The base comes after the drums so that it covers the foot of the lowest one.
  paint_slab(canvas, random, {x, kFoot - 10}, {25, 4}, 0.56);
  paint_slab(canvas, random, {x, kFoot - 6}, {30, 7}, 0.48);
  if (!whole) return;
  paint_slab(canvas, random, {x, top - 4}, {25, 5}, 0.42);
  paint_slab(canvas, random, {x, top - 10}, {32, 6.5}, 0.56);
}

// Two columns that still carry their lintel, and a torn banner between them.
void paint_portal(Canvas& canvas, Random& random, double x) {
  // This is 336. Six drums end at 359 and the capital rises to 349, so the lintel, 13.5 thick,
  // just overlaps it. The 6 here must match the number of drums given to paint_column below.
  constexpr double kLintel = kFoot - 9 - 6 * kDrumHeight - 23;
  const Path hem{{-13, 0}, {13, 0}, {14, 40}, {18, 78}, {11, 68},
                 {8, 86},  {2, 70}, {-3, 76}, {-9, 62}, {-12, 36}};
  // The cloth starts at 346, behind the lintel's lower edge at 349.5. The lintel is painted later
  // and hides where it hangs from.
  const Point top{x, kLintel + 10};
  const Color cloth = rgb(0x5e3562);
  const Color fold = rgb(0x38244a);
  fill(canvas, roughened(placed(hem, top), 1.2, 12, 3),
       Ink::linear(top - Point{13, 0}, top + Point{16, -2},
                   {{0, fold}, {0.25, cloth}, {0.5, fold}, {0.75, cloth}, {1, fold}}));
  const Color thread = rgb(0xb99468, 0.8);
  stroke_around(canvas, placed({{0, 20}, {8, 32}, {1, 44}, {-7, 32}}, top), 1.3, thread);
  fill(canvas, circle(top + Point{0.5, 32}, 2.2), thread);
  stroke(canvas, placed({{-12, 10}, {12, 10}}, top), 1.3, thread);
  for (const double side : {-36.0, 36.0}) paint_column(canvas, random, x + side, 6, true);
  paint_slab(canvas, random, {x, kLintel}, {112, 13.5}, 0.46);
  paint_slab(canvas, random, {x + 14 * moon_side(x), kLintel - 6}, {70, 6.5}, 0.58);
}

void paint_flames(Canvas& canvas, Random& random, Point hearth) {
  constexpr Ramp fire{0xd8431e, 0xff8a2a, 0xffc84e, 0xfff6c8};
  for (int i = 0; i < 16; ++i) {
    // Later tongues are hotter, shorter, thinner and nearer the middle, so the bright core ends up
    // on top of the wide red flames.
    const double heat = i / 15.0;
    const double side = random.spread(6.5 - 4 * heat);
    const double height = random.between(15, 25) * (1 - 0.55 * heat) - std::abs(side);
    const Path tongue = curve({{side, 2},
                               {side * 1.1 - 1, -height * 0.35},
                               {side * 0.6 + 2, -height * 0.7},
                               {side * 0.5 + 1, -height}});
    fill(canvas, placed(tapered(tongue, 6 - 2 * heat, 0), hearth), fire(heat));
  }
  for (int i = 0; i < 9; ++i) {
    fill(canvas, circle(point_in(random, hearth - Point{6, 44}, {18, 26}), 0.5), fire(0.6));
  }
}

void paint_brazier(Canvas& canvas, Random& random, double x) {
  // The bowl is 8.5 deep, so it reaches down to 440.5 and rests on the slab whose top is at 440.
  const Point hearth{x, kFoot - 38};
  glow(canvas, {x, kFoot + 6}, 92, 22, faded(kFirelight, 0.42));
  glow(canvas, {x, kFoot + 1}, 20, 5, faded(kShadow, 0.7));
  paint_slab(canvas, random, {x, kFoot - 26}, {13, 22}, 0.4);
  paint_slab(canvas, random, {x, kFoot - 5}, {20, 6}, 0.5);
  paint_slab(canvas, random, {x, kFoot - 30}, {18, 4.5}, 0.52);
  glow(canvas, hearth - Point{0, 6}, 52, 54, faded(kFirelight, 0.36));
  paint_flames(canvas, random, hearth);
  // Painted after the flames, whose roots reach 2 below the rim, so that they seem to rise from
  // inside the bowl.
  fill(canvas, placed(curve({{-12, 0}, {-8, 6}, {0, 8.5}, {8, 6}, {12, 0}}), hearth),
       Ink::vertical(hearth.y, hearth.y + 8, rgb(0x6e4034), rgb(0x281c30)));
  stroke(canvas, placed({{-12, 0}, {12, 0}}, hearth), 1.4, rgb(0xe8a458));
}

void paint_rubble(Canvas& canvas, Random& random, double x) {
  constexpr Ramp scrub{0x23284a, 0x4a5878, 0x8a98a8};
  // The tufts come first so that the boulders cover their roots.
  for (int i = 0; i < 5; ++i) paint_tuft(canvas, random, scrub, {x + random.spread(16), kFoot - 3}, 15, 0.45);
  paint_boulder(canvas, random, {x, kFoot}, {random.between(15, 24), random.between(8, 12)}, kAshlar);
  paint_boulder(canvas, random, {x + random.between(10, 18), kFoot + 3}, {9, 5}, kAshlar);
}

}  // namespace

// Nothing may touch the sides: a picture of the room's whole width would not fit on a page.
void paint_colonnade(Canvas& canvas) {
  // The fixed seed repeats the same ruins on each run. A piece added in the middle shifts the
  // random numbers of those after it.
  Random random(99);
  // The lintels are 112 wide, so they span 28 to 140 and 884 to 996, clear of both sides.
  for (const double x : {84, 940}) paint_portal(canvas, random, x);
  paint_column(canvas, random, 218, 4, false);
  paint_column(canvas, random, 816, 2, false);
  for (const double x : {160, 246, 668, 780}) paint_rubble(canvas, random, x);
  // The braziers come last so that their glow falls on the pieces already painted, such as the
  // rubble at 668.
  for (const double x : {408, 616}) paint_brazier(canvas, random, x);
}

}  // namespace bake::desert_night
