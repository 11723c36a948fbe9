/*
 * Paints the layers behind the meadow: sky, sun and peak, foothills, lake and forest. Mountains
 * are height and colour functions handed to the terrain painter, while woods are rows of scattered
 * trees. Depth comes from painting far things first and mixing them more strongly with the colour
 * of the air. Layers that are kStripWidth wide repeat, so their noise needs a matching period and
 * their loose shapes have to wrap around the sides.
 */
#include "paint/texture.h"
#include "stages/clouds.h"
#include "stages/plants.h"
#include "stages/scenery.h"
#include "stages/terrain.h"
#include "stages/training_field/layers.h"
#include "stages/training_field/palette.h"

namespace bake::training_field {
namespace {

// Left of the summit at x 478, which agrees with the light_side of -1 that the land and trees are
// lit by.
constexpr Point kSun{338, 78};
constexpr Color kForestAir = rgb(0x7fb0c0);

constexpr Ramp kCloud{0x9ab6dc, 0xb0c4e4, 0xd6dcec, 0xfbf3e8, 0xfffdf4};

double peak_height(double x, double depth) {
  // Bends the land in front of the summit into a winding spur. The sway is full up to depth 50 and
  // gone at 90, so the main summit stays where it is.
  const Point swayed{x + 16 * std::sin((depth - 90) / 19) * smoothstep(90, 50, depth), depth};
  const auto cone = [&](Point centre, double radius, double height) {
    // The power hollows the flanks: half way out, a cone of 156 is about 66 high instead of 78.
    return height * std::pow(std::max(0.0, 1 - length(swayed - centre) / radius), 1.25);
  };
  // Taking the highest cone, not the sum, leaves sharp creases where the mountains meet.
  const double mass =
      std::max({cone({478, 90}, 180, 156), cone({572, 100}, 130, 108), cone({392, 70}, 115, 72)});
  const double bend = 0.3 * noise(x / 40, depth / 40, 9);
  // Relief grows with the mass only up to 46, so the crags don't get wilder towards the summit.
  // Beyond the cones the mass is 0 and the result is -1, which means no land.
  return mass * 0.84 + std::min(mass, 46.0) * 0.8 * (ridged_noise(x / 52 + bend, depth / 60, 21, 5) - 0.35) -
         1;
}

Color peak_color(const Ground& ground) {
  constexpr Ramp rock{0x5c7cb4, 0x6a8abe, 0x8ea2ca, 0xb8b8cc};
  constexpr Ramp snow{0x8ea8d8, 0xa9bee6, 0xf8ecea, 0xfffaf0};
  const double drifts = fractal_noise(ground.place.x / 7, ground.place.y / 14, 4, 3);
  // Snow lies high and slides off steep rock. Without drifts, level ground at 60 is white, but at
  // a steepness of 1 it counts as 60 - 13 = 47 and stays bare.
  const double cover = ground.height + 20 * drifts - 13 * ground.steepness;
  const double tone = banded(ground.light * 1.25 - 0.12, 4);
  // Haze goes by the place on the canvas, not by height, so the whole massif sinks into the same
  // bank of air.
  return mix(mix(rock(tone), snow(tone), smoothstep(48, 52, cover)), kAir,
             smoothstep(96, 180, ground.place.y) * 0.9);
}

// A spur of the peak with a temple on it, which gives the mountain its scale.
void paint_temple_crag(Canvas& canvas) {
  constexpr Point kTop{532, 128};
  constexpr Ramp colors{0x4a6c9c, 0x6288ac, 0x8fb0bc, 0xd8dcd0};
  const auto height_at = [&](double x, double depth) {
    const double from_top =
        length(Point{x - kTop.x, depth - 44}) + 9 * fractal_noise(x / 16, depth / 16, 3, 3);
    // Two steps make a cliff on a wider skirt. The flat top is 30 + 39 - 1 = 68 high, and at depth
    // 44 its foot is at 198 - 2.2, so it shows at y 127.8, where the temple stands on kTop.
    return 30 * smoothstep(23, 12, from_top) + 39 * smoothstep(56, 8, from_top) - 1;
  };
  const auto color_of = [&](const Ground& ground) {
    return mix(colors(0.75 * banded(ground.light, 4)), kAir, smoothstep(128, 180, ground.place.y));
  };
  paint_terrain(
      canvas, {.base = kTop.y + 70, .depth = 50, .tilt = 0.05, .height_at = height_at, .color_of = color_of});
  for (int storey = 0; storey < 4; ++storey) {
    const auto part = [&](const Path& path) {
      // Each storey is 15% of the full width narrower and 5.4 units higher than the last, and its
      // walls cover the peak of the roof below.
      return placed(stretched(path, 1 - 0.15 * storey, 1), kTop - Point{0, 5.4 * storey});
    };
    fill(canvas, part(rectangle(-4.5, -4, 9, 5)), rgb(0x9a7c94));
    // The lit side, laid over the left part of the shaded wall.
    fill(canvas, part(rectangle(-4.5, -4, 4, 5)), rgb(0xdcaca0));
    fill(canvas, part({{-9.5, -4.6}, {-6, -4.4}, {0, -7.4}, {6, -4.4}, {9.5, -4.6}, {7, -2.9}, {-7, -2.9}}),
         colors(0.05));
  }
  stroke(canvas, {kTop - Point{0, 22}, kTop - Point{0, 29}}, 0.7, colors(0));
  Random random(2);
  // The trees stand lower the further they are from the temple, which follows the rounded top: at
  // x 16 the foot is 5.4 units down.
  for (const double x : {-14, -10, 9, 13, 16})
    paint_conifer(canvas, random, colors, kTop + Point{x, 0.4 * std::abs(x) - 1}, 10);
}

void paint_birds(Canvas& canvas) {
  Random random(6);
  for (const Point at : {Point{404, 84}, {414, 78}, {421, 88}, {432, 74}, {396, 95}}) {
    // Drawn once for both wings, so that they mirror each other.
    const double lift = random.between(0.2, 2);
    for (const double side : {-1.0, 1.0}) {
      const Path wing = curve({at, at + Point{side * 1.6, -0.6 - lift * 0.6}, at + Point{side * 3.6, -lift}});
      fill(canvas, tapered(wing, 1, 0.2), rgb(0x46689a));
    }
  }
}

struct Ridge {
  double base;
  double height;
  double summit;  // the x of its highest part
  double haze;
  std::uint32_t seed;
  int width;  // after which it repeats
};

void paint_ridge(Canvas& canvas, const Ridge& ridge) {
  constexpr int kCrestSpacing = 64;
  const Ramp slopes = Ramp{0x3f6ca4, 0x4c7eac, 0x6a9cb0, 0x94bcb4}.hazed(kAir, ridge.haze);
  const auto height_at = [&](double x, double depth) {
    // One broad swell for each width, highest at the summit and lowest half a width away. Being a
    // cosine, it meets itself at the sides.
    const double massif = 0.5 + 0.5 * std::cos((x - ridge.summit) * kTurn / ridge.width);
    // The crests repeat only if the width is a multiple of the spacing: 640 / 64 gives a period of
    // 10.
    const double crests =
        ridged_noise(x / kCrestSpacing, depth / kCrestSpacing, ridge.seed, 4, ridge.width / kCrestSpacing);
    // No term can go below 0, so a ridge has no gaps. The front row already has about an eighth of
    // the full height.
    return ridge.height * smoothstep(-16, 56, depth) * (0.2 + 0.48 * massif + 0.36 * crests);
  };
  const auto color_of = [&](const Ground& ground) {
    return mix(slopes(banded(ground.light, 5)), kAir, 0.8 * smoothstep(ridge.height * 0.7, 0, ground.height));
  };
  paint_terrain(canvas,
                {.base = ridge.base, .depth = 60, .tilt = 0.1, .height_at = height_at, .color_of = color_of});
  // Carries the ridge on below its base, in the colour that middling light gets at height 0, so
  // the join doesn't show.
  fill(canvas, rectangle(0, ridge.base - 1, ridge.width, 80), mix(slopes(0.5), kAir, 0.8));
}

struct TreeRow {
  double foot;
  double height;
  double haze;
  std::uint32_t seed;
};

void paint_trees(Canvas& canvas, const TreeRow& row) {
  const Ramp colors = kLeaves.hazed(kForestAir, row.haze);
  const Foliage foliage{colors, 1.2 + row.height / 34, row.height / 6.5, -1, 0};
  // Smaller trees need more of them to fill the strip.
  const int count = static_cast<int>(kStripWidth / row.height * 4.2);
  Random random(row.seed);
  for (int i = 0; i < count; ++i) {
    // Steps of 0.618 spread the trees evenly at any count: 0, 0.618, 0.236, 0.854. Neighbours are
    // painted far apart in time, so they overlap in no visible order.
    const double x = std::fmod(i * 0.618, 1) * kStripWidth;
    // Groves lift the trees and favour conifers; where the noise is 0, three in ten are conifers.
    // The period of 3 lets the groves repeat with the strip.
    const double grove = noise(x * 3 / kStripWidth, 0.5, row.seed, 3);
    const Point foot{x, row.foot + random.spread(3) - grove * row.height * 0.3};
    const double height = row.height * random.between(0.7, 1.05);
    if (random.chance(0.3 + grove)) {
      paint_conifer(canvas, random, colors, foot, height * 1.12);
    } else {
      // The crown's half height equals its lift, so it rests on the foot without a trunk.
      paint_crown(canvas, random, foliage, foot - Point{0, height * 0.26}, {height * 0.3, height * 0.26},
                  random.between(0.34, 0.54));
    }
  }
}

// A row of trees with mist gathering at their feet.
void paint_tree_row(Canvas& canvas, const TreeRow& row) {
  const Color undergrowth = kLeaves.hazed(kForestAir, row.haze)(0.25);
  // Closes the gaps between the trunks and reaches far enough down for the next row to cover its
  // end.
  fill(canvas, rectangle(0, row.foot - row.height * 0.08, kStripWidth, 80), undergrowth);
  // The generator is made inside paint_trees, so a repeated run places the same trees and the
  // sides match.
  wrapped(canvas, {kStripWidth, 0}, [&] { paint_trees(canvas, row); });
  // Mist is densest just below the feet: 0.12 + 0.66 * 0.6 = 0.52 in the furthest forest row, 0.25
  // in the nearest.
  tint(canvas, Ink::vertical(row.foot - row.height * 0.5, row.foot + 4, faded(kAir, 0),
                             faded(kAir, 0.12 + row.haze * 0.6)));
}

}  // namespace

void paint_sky(Canvas& canvas) {
  wash(canvas,
       Ink::linear({0, 0}, {0, 200},
                   {{0, rgb(0x4388cc)}, {0.35, rgb(0x7ab4e0)}, {0.7, rgb(0xc2deea)}, {1, rgb(0xfbf0d8)}}));
  paint_cirrus(canvas, faded(kWhite, 0.6), 0, 160, 6);
}

void paint_sun_and_peak(Canvas& canvas) {
  glow(canvas, kSun, 80, 90, rgb(0xfff6ec, 0.7));
  glow(canvas, kSun, 34, 34, rgb(0xfffbe6));
  fill(canvas, circle(kSun, 13), rgb(0xfffef8));
  // The clouds come after the sun and before the land, so they may cover the one and are covered
  // by the other.
  paint_cumulus(canvas, kCloud, {584, 150}, {170, 104}, 4);
  paint_cumulus(canvas, kCloud, {350, 166}, {164, 70}, 11);
  paint_terrain(canvas,
                {.base = 218, .depth = 130, .tilt = 0.16, .height_at = peak_height, .color_of = peak_color});
  paint_temple_crag(canvas);
  paint_birds(canvas);
  // The range is painted here because the layer in front of this one repeats, as only low hills can
  // unnoticed.
  paint_ridge(canvas,
              {.base = 194, .height = 76, .summit = 150, .haze = 0.52, .seed = 5, .width = kViewWidth});
  paint_ridge(canvas,
              {.base = 214, .height = 60, .summit = 300, .haze = 0.32, .seed = 14, .width = kViewWidth});
}

void paint_foothills(Canvas& canvas) {
  paint_ridge(canvas,
              {.base = 234, .height = 52, .summit = 214, .haze = 0.18, .seed = 33, .width = kStripWidth});
}

void paint_lake(Canvas& canvas) {
  constexpr double kShore = 240;
  paint_tree_row(canvas, {kShore, 11, 0.78, 5});
  // Painted after the trees, the water cuts off their uneven feet in a straight shore.
  fill(canvas, rectangle(0, kShore, kStripWidth, 60),
       Ink::vertical(kShore, kShore + 30, rgb(0xcfe6ee), rgb(0x7db8dc)));
  wrapped(canvas, {kStripWidth, 0}, [&] {
    Random random(4);
    for (int i = 0; i < 150; ++i) {
      // Squaring crowds the streaks towards the far shore, as the flat view of a lake does. The
      // dark ones also fade as they come nearer.
      const double out = std::pow(random.unit(), 2);
      const Point at{random.unit() * kStripWidth, kShore + 1 + 34 * out};
      const Color color = i % 3 == 0 ? faded(kWhite, 0.6) : faded(kForestAir, 0.6 * (1 - out));
      fill(canvas, ellipse(at, random.between(4, 16), 0.45), color);
    }
  });
}

void paint_forest(Canvas& canvas) {
  // From far to near: each row is lower, taller and clearer, and hides the feet of the one before.
  for (const TreeRow& row : {TreeRow{282, 22, 0.66, 1},
                             {296, 28, 0.55, 2},
                             {313, 34, 0.44, 3},
                             {332, 38, 0.38, 14},
                             {354, 44, 0.32, 8},
                             {378, 50, 0.27, 9},
                             {408, 56, 0.22, 10}}) {
    paint_tree_row(canvas, row);
  }
}

}  // namespace bake::training_field
