/*
 * Draws dunes from one unit outline that is stretched, mirrored and placed for each of them.
 * paint_dune_row lays a strip of level sand, then sets dunes along it from left to right, sized
 * and spaced by the row's seed. Both use kLevelTone, so the foot of a dune melts into the strip.
 */
#include "stages/desert_night/dunes.h"

#include "paint/texture.h"
#include "stages/desert_night/palette.h"
#include "stages/scenery.h"

namespace bake::desert_night {
namespace {

constexpr double kLevelTone = 0.5;

}  // namespace

void paint_dune(Canvas& canvas, const Ramp& sand, Point peak, Point size, double light_side) {
  const auto shaped = [&](const Path& points) {
    // With `light_side` 1 the outline is mirrored, which turns its longer slope, at negative x,
    // towards the light on the right.
    return placed(stretched(curve(points), -light_side * size.x, size.y), peak);
  };
  const Path body = shaped({{-1.2, 1}, {-0.7, 0.66}, {-0.25, 0.18}, {0, 0}, {0, 0}, {0.4, 0.4}, {1.1, 1}});
  const Path crest = shaped({{0, 0}, {0.075, 0.24}, {0.01, 0.5}, {0.06, 0.76}, {0.26, 1}});
  const auto downwards = [&](double tone) {
    return Ink::linear(
        peak, peak + Point{0, size.y},
        {{0, sand(tone)}, {0.6, sand(std::lerp(tone, kLevelTone, 0.4))}, {1, sand(kLevelTone)}});
  };
  fill(canvas, body, downwards(0.8));

  const Saved saved(canvas);
  clip(canvas, body);
  for (double down = 0.16; down < 1; down += 1.7 / size.y) {
    const Path ripple = shaped({{-1, down + 0.32}, {-0.5, down + 0.1}, {0.1, down - 0.1}});
    fill(canvas, spindle(roughened(ripple, 0.7, 9, 3), 0.5), faded(sand(0.35), 0.3 * (1 - down)));
  }
  Path lee = crest;
  // Runs well outside the dune on its shaded side; only the clip to `body` trims it.
  lee.insert(lee.end(), {body.back(), {body.back().x, peak.y - 1}, peak - Point{0, 1}});
  fill(canvas, lee, downwards(0.24));
  fill(canvas, tapered(crest, 0.7, 0), downwards(0.9));
}

void paint_dune_row(Canvas& canvas, const DuneRow& row) {
  const Ramp sand = kSand.hazed(kAir, row.haze);
  fill(canvas, rectangle(0, row.top + row.height * 0.85, kRoomWidth, 60), sand(kLevelTone));
  Random random(row.seed);
  for (double x = -random.unit() * row.height * 4; x < kRoomWidth; x += row.height * random.between(3, 7.5)) {
    const double height = row.height * random.between(0.55, 1.2);
    // Feet land 1 to 1.2 row heights below `row.top`, under the strip's upper edge at 0.85, so no
    // gap opens.
    const Point peak{x, row.top + row.height * random.between(1, 1.2) - height};
    paint_dune(canvas, sand, peak, {height * random.between(3.6, 5), height}, moon_side(x + 100));
  }
}

}  // namespace bake::desert_night
