/*
 * Paints a ruined arcade between two domed towers, with palms in front and dunes over its foot.
 * paint_ruined_wall works from back to front and passes one Random through all the masonry and
 * palms, so an extra draw in one of them changes whatever is painted after it. The arcade goes on
 * a sheet of its own because its arches are erased from it. archway gives the outline for both the
 * arches and the tower windows.
 */
#include "paint/texture.h"
#include "stages/desert_night/layers.h"
#include "stages/desert_night/palette.h"
#include "stages/desert_night/palm.h"
#include "stages/stones.h"

namespace bake::desert_night {
namespace {

constexpr double kFoot = 304;
constexpr Point kBlock{9, 4.5};

constexpr Ramp kWall = kAshlar.hazed(kAir, 0.16);

// A pointed arch whose sides stand on `foot`.
Path archway(Point foot, double width, double height) {
  const double half = width / 2;
  // Negative, as y grows downwards. An arch 28 wide and 68 high springs at 17.5 - 68 = -50.5,
  // which leaves 17.5 for the pointed head. The height has to exceed 0.625 of the width, or the
  // sides have no length.
  const double spring = half * 1.25 - height;
  // A point given twice makes a sharp corner in the smooth loop.
  return placed(loop({{-half, 0},
                      {-half, 0},
                      {-half, spring},
                      {-half, spring},
                      {-half * 0.72, spring - half * 0.7},
                      {0, -height},
                      {0, -height},
                      {half * 0.72, spring - half * 0.7},
                      {half, spring},
                      {half, spring},
                      {half, 0},
                      {half, 0}}),
                foot);
}

void cut_archway(Canvas& canvas, Point foot, double width, double height) {
  const Path opening = archway(foot, width, height);
  {
    const Saved saved(canvas);
    // ATOP colours only what is already painted, so the ring of stones does not hang in the air
    // where the wall has crumbled away.
    cairo_set_operator(canvas.cairo(), CAIRO_OPERATOR_ATOP);
    stroke_around(canvas, opening, 8, kWall(0.22));
    // Stones 4 long with gaps of 0.7, through which the darker, wider stroke beneath shows as
    // joints.
    const double voussoir[] = {4, 0.7};
    cairo_set_dash(canvas.cairo(), voussoir, 2, 0);
    cairo_set_line_cap(canvas.cairo(), CAIRO_LINE_CAP_BUTT);
    cairo_set_line_width(canvas.cairo(), 6.6);
    cairo_set_source(canvas.cairo(), Ink(kWall(0.52)).pattern());
    trace(canvas, opening);
    cairo_stroke(canvas.cairo());
    fill(canvas, opening, kWall(0.76));
  }
  // The moon lights the far jamb, which shows how thick the wall is.
  const Saved saved(canvas);
  clip(canvas, opening);
  // The hole is the opening moved left and down, which leaves a strip 3.5 wide of the light fill
  // along the right side and a thin one under the head. Without the clip it would also bite into
  // the stones on the left.
  erase(canvas, placed(opening, {-3.5, 1.5}));
}

void paint_arcade(Canvas& canvas, Random& random) {
  paint_masonry(canvas, random, {486, 196}, {330, kFoot - 196}, kBlock, kWall, [](Point at) {
    // The y of the broken top, so larger means lower. It sinks to about 290 at the left end, only
    // 14 above the foot, and dips by 30 around x = 752.
    const double crest = 214 + 76 * smoothstep(572, 484, at.x) +
                         30 * smoothstep(34, 0, std::abs(at.x - 752)) +
                         7 * fractal_noise(at.x / 20, 0.5, 4, 2);
    // A negative tone leaves the block out.
    if (at.y < crest) return -1.0;
    return 0.3 + 0.3 * smoothstep(8, 0, at.y - crest) + 0.08 * noise(at.x / 30, at.y / 20, 3);
  });
  for (const double x : {552.0, 600.0, 724.0, 776.0}) cut_archway(canvas, {x, kFoot}, 28, 68);
}

void paint_lit_window(Canvas& canvas, Point foot) {
  glow(canvas, foot - Point{0, 6}, 17, 19, faded(kFirelight, 0.4));
  stroke_around(canvas, archway(foot, 6, 12), 1.8, kWall(0.14));
  fill(canvas, archway(foot, 6, 12), Ink::vertical(foot.y - 12, foot.y, rgb(0xe0702e), rgb(0xffd98a)));
}

// Shades a tower's stone as a cylinder that the moon lights from the left.
Ink rounded(Point top, double width, double tone) {
  // Darkest at three quarters of the width, then a little lighter again at the right edge. A tone
  // of 0.46 runs 0.82, 0.58, 0.3, 0.38.
  return Ink::linear(top - Point{width / 2, 0}, top + Point{width / 2, 0},
                     {{0, kWall(tone + 0.36)},
                      {0.3, kWall(tone + 0.12)},
                      {0.75, kWall(tone - 0.16)},
                      {1, kWall(tone - 0.08)}});
}

void paint_dome(Canvas& canvas, Point top, double width) {
  constexpr Point kLeft{-0.42, 0};
  constexpr Point kTip{0, -0.82};
  constexpr Point kRight{0.42, 0};
  const Path dome = loop(
      {kLeft, kLeft, {-0.47, -0.25}, {-0.3, -0.56}, kTip, kTip, {0.3, -0.56}, {0.47, -0.25}, kRight, kRight});
  // Goes first so that the dome hides its lower part; only the stretch from 0.82 to 1.05 widths
  // above the base stays in sight.
  stroke(canvas, {top, top - Point{0, width * 1.05}}, 1, kWall(0.7));
  fill(canvas, placed(dome, top, width), rounded(top, width, 0.46));
  for (const double rib : {0.25, 0.65}) {
    stroke_around(canvas, placed(stretched(dome, rib, 1), top, width), 0.5, faded(kWall(0.15), 0.5));
  }
}

void paint_tower(Canvas& canvas, Random& random, Point top, double width) {
  const double left = top.x - width / 2;
  paint_dome(canvas, top, width);
  paint_masonry(canvas, random, {left, top.y}, {width, kFoot - top.y}, {7, kBlock.y}, kWall,
                [&](Point at) { return 0.28 + 0.42 * smoothstep(0.6, 0, (at.x - left) / width); });
  // Each cornice is built up in order: its shadow on the wall, a row of small blocks, then the
  // slab that covers their tops.
  for (const double y : {top.y - 1, top.y + 34}) {
    fill(canvas, rectangle(left, y + 3, width, 3), faded(kShadow, 0.4));
    for (double x = left - 1; x < left + width; x += 4)
      fill(canvas, rectangle(x, y + 3, 2, 2.4), rounded(top, width, 0.4));
    fill(canvas, rectangle(left - 2.5, y, width + 5, 3.2), rounded(top, width, 0.5));
  }
  paint_lit_window(canvas, top + Point{-1, 26});
  fill(canvas, archway(top + Point{-1, 68}, 4, 13), kWall(0.08));
}

}  // namespace

void paint_ruined_wall(Canvas& canvas) {
  Random random(90);
  paint_tower(canvas, random, {692, 186}, 22);
  // Erasing on this sheet leaves the sky and the tower behind untouched.
  layer(canvas, 0, 1, [&](Canvas& sheet) { paint_arcade(sheet, random); });
  paint_tower(canvas, random, {654, 160}, 40);
  paint_palm(canvas, random, {520, kFoot}, {508, 222}, 0.14);
  paint_palm(canvas, random, {504, kFoot}, {496, 252}, 0.2);
  paint_palm(canvas, random, {748, kFoot}, {756, 206}, 0.1);
  // Before the dunes, which bring haze of their own.
  tint(canvas, Ink::vertical(240, kFoot, faded(kAir, 0), faded(kAir, 0.5)));
  paint_dunes(canvas);
}

}  // namespace bake::desert_night
