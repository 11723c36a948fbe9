#include "paint/texture.h"
#include "stages/clouds.h"
#include "stages/plants.h"
#include "stages/terrain.h"
#include "stages/training_field/layers.h"
#include "stages/training_field/palette.h"

namespace bake::training_field {
namespace {

constexpr Point kSun{338, 78};

constexpr Ramp kCloud{0x9db8d8, 0xb9c9e2, 0xe4e2e8, 0xfff6e6, 0xfffdf4};

double peak_height(double x, double depth) {
  const auto cone = [&](Point centre, double radius, double height) {
    return height * std::pow(std::max(0.0, 1 - length(Point{x, depth} - centre) / radius), 1.25);
  };
  const double mass =
      std::max({cone({478, 90}, 175, 150), cone({572, 100}, 130, 108), cone({392, 70}, 115, 72)});
  const double bend = 0.3 * noise(x / 40, depth / 40, 9);
  return mass * 0.84 + std::min(mass, 46.0) * 0.8 * (ridged_noise(x / 52 + bend, depth / 60, 21, 5) - 0.35) -
         1;
}

Color peak_color(const Ground& ground) {
  constexpr Ramp rock{0x5873a8, 0x6782b4, 0x8f9cc0, 0xc4b9c0};
  constexpr Ramp snow{0x8ea8d8, 0xa9bee6, 0xf8ecea, 0xfffaf0};
  const double drifts = fractal_noise(ground.place.x / 7, ground.place.y / 14, 4, 3);
  const double cover = ground.height + 20 * drifts - 13 * ground.steepness;
  const double tone = banded(ground.light * 1.25 - 0.12, 4);
  return mix(mix(rock(tone), snow(tone), smoothstep(48, 52, cover)), kAir,
             smoothstep(100, 200, ground.place.y) * 0.85);
}

struct Ridge {
  double base;
  double height;
  double haze;
  std::uint32_t seed;
};

void paint_ridge(Canvas& canvas, const Ridge& ridge) {
  const Ramp slopes = Ramp{0x3c6690, 0x4c7c9a, 0x74a09c, 0xa9c4a0}.hazed(kAir, ridge.haze);
  const auto height_at = [&](double x, double depth) {
    const double crests = ridged_noise(x * 3 / kStripWidth, depth / 60, ridge.seed, 5, 3);
    return ridge.height * smoothstep(-8, 44, depth) * (0.2 + 0.8 * crests);
  };
  const auto color_of = [&](const Ground& ground) {
    return mix(slopes(banded(ground.light, 5)), kAir, 0.8 * smoothstep(ridge.height * 0.7, 0, ground.height));
  };
  paint_terrain(canvas,
                {.base = ridge.base, .depth = 60, .tilt = 0.1, .height_at = height_at, .color_of = color_of});
  fill(canvas, rectangle(0, ridge.base - 1, kStripWidth, 80), mix(slopes(0.5), kAir, 0.8));
}

struct TreeRow {
  double foot;
  double height;
  double haze;
  std::uint32_t seed;
};

void paint_trees(Canvas& canvas, const TreeRow& row) {
  const Ramp colors = kLeaves.hazed(rgb(0x9cc6c8), row.haze);
  const Foliage foliage{colors, 1.2 + row.height / 34, row.height / 6.5};
  const int count = static_cast<int>(kStripWidth / row.height * 3);
  Random random(row.seed);
  for (int i = 0; i < count; ++i) {
    const double x = (i * 7 % count + random.unit()) * kStripWidth / count;
    const double grove = noise(x * 3 / kStripWidth, 0.5, row.seed, 3);
    const Point foot{x, row.foot + random.spread(3) - grove * row.height * 0.16};
    const double height = row.height * random.between(0.7, 1.05);
    if (random.chance(0.45 + grove)) {
      paint_conifer(canvas, random, colors, foot, height * 1.12);
    } else {
      paint_crown(canvas, random, foliage, foot - Point{0, height * 0.36}, {height * 0.3, height * 0.3},
                  random.between(0.42, 0.62));
    }
  }
}

// A row of trees with mist gathering at their feet.
void paint_tree_row(Canvas& canvas, const TreeRow& row) {
  const Color undergrowth = kLeaves.hazed(kAir, row.haze)(0.25);
  fill(canvas, rectangle(0, row.foot - row.height * 0.2, kStripWidth, 80), undergrowth);
  wrapped(canvas, {kStripWidth, 0}, [&] { paint_trees(canvas, row); });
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
  glow(canvas, kSun, 80, 80, faded(kSunlight, 0.75));
  glow(canvas, kSun, 34, 34, rgb(0xfffbe6));
  fill(canvas, circle(kSun, 13), rgb(0xfffef8));
  paint_cumulus(canvas, kCloud, {572, 132}, {170, 92}, 4);
  paint_cumulus(canvas, kCloud, {352, 160}, {150, 56}, 11);
  paint_terrain(canvas,
                {.base = 218, .depth = 130, .tilt = 0.16, .height_at = peak_height, .color_of = peak_color});
  paint_cumulus(canvas, kCloud, {560, 158}, {130, 22}, 7);
}

void paint_range(Canvas& canvas) {
  paint_ridge(canvas, {204, 58, 0.5, 14});
  paint_ridge(canvas, {240, 60, 0.28, 33});
}

void paint_hills(Canvas& canvas) {
  paint_tree_row(canvas, {244, 14, 0.74, 5});
  paint_tree_row(canvas, {258, 18, 0.66, 6});
}

void paint_forest(Canvas& canvas) {
  for (const TreeRow& row : {TreeRow{278, 26, 0.55, 1},
                             {296, 34, 0.4, 2},
                             {318, 42, 0.27, 3},
                             {348, 48, 0.2, 14},
                             {380, 54, 0.14, 8},
                             {416, 60, 0.1, 9}}) {
    paint_tree_row(canvas, row);
  }
}

}  // namespace bake::training_field
