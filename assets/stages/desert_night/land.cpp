#include <algorithm>

#include "paint/texture.h"
#include "stages/desert_night/layers.h"
#include "stages/desert_night/palette.h"
#include "stages/terrain.h"

namespace bake::desert_night {
namespace {

struct Butte {
  Point centre;  // x and depth
  double radius;
  double height;
};

// Two tiers of sheer rock above a slope of scree.
double butte_height(const Butte& butte, Point at, double erosion) {
  const double inside = butte.radius - length(at - butte.centre) + erosion;
  const double scree = std::clamp(1 + inside / (butte.height * 0.55), 0.0, 1.0);
  const double step = butte.height * 0.035;
  return butte.height * (0.36 * std::pow(scree, 1.4) + 0.36 * smoothstep(0, step, inside) +
                         0.19 * smoothstep(1.6 * step, 2.4 * step, inside) +
                         0.09 * smoothstep(3.2 * step, 4.4 * step, inside));
}

struct Rocks {
  std::vector<Butte> buttes;
  double base;
  double haze;
  double light_side;
  double grain = 1;  // the size of their gullies and strata
};

void paint_rocks(Canvas& canvas, const Rocks& rocks) {
  const Ramp colors = kRock.hazed(kAir, rocks.haze);
  const auto height_at = [&](double x, double depth) {
    const double erosion =
        4 * rocks.grain * fractal_noise(x / 11 / rocks.grain, depth / 11 / rocks.grain, 6, 4);
    double height = 0;
    for (const Butte& butte : rocks.buttes)
      height = std::max(height, butte_height(butte, {x, depth}, erosion));
    return height > 0 ? height + 0.2 * erosion : -1;
  };
  const auto color_of = [&](const Ground& ground) {
    const double level =
        (ground.height + 2 * noise(ground.place.x / 24, ground.height / 30, 2)) / rocks.grain;
    const double strata =
        fractal_noise(ground.place.x / 90, level / 4.5, 11, 3) * smoothstep(0.6, 2, ground.steepness);
    const Color rock = colors(banded(0.06 + 0.9 * ground.light + 0.13 * strata, 8));
    return mix(rock, kAir, 0.6 * smoothstep(42 * rocks.grain, 0, ground.height));
  };
  paint_terrain(canvas, {.base = rocks.base,
                         .depth = 70 * rocks.grain,
                         .tilt = 0.08,
                         .light_side = rocks.light_side,
                         .light_slope = 1.6,
                         .height_at = height_at,
                         .color_of = color_of});
}

}  // namespace

void paint_far_buttes(Canvas& canvas) {
  paint_rocks(
      canvas,
      {{{{548, 40}, 20, 56}, {{584, 36}, 7, 44}, {{668, 44}, 36, 70}, {{716, 30}, 9, 48}}, 306, 0.52, -1});
}

void paint_near_buttes(Canvas& canvas) {
  paint_rocks(canvas, {{{{190, 46}, 38, 84},
                        {{282, 42}, 26, 102},
                        {{322, 34}, 10, 82},
                        {{446, 40}, 19, 62},
                        {{416, 36}, 7, 50}},
                       306,
                       0.36,
                       1});
}

void paint_cliff(Canvas& canvas) {
  paint_rocks(canvas,
              {{{{20, 120}, 98, 268}, {{136, 100}, 44, 206}, {{196, 84}, 22, 138}, {{70, 56}, 34, 120}},
               322,
               0.04,
               1,
               2.2});
  paint_dunes(canvas);
}

void paint_dunes(Canvas& canvas) {
  const auto height_at = [](double x, double depth) {
    const double sway = 0.55 * noise(x / 110, depth / 36, 14);
    return 6 + 24 * ridged_noise(x / 150 + sway, depth / 75, 27, 1) / 0.55 *
                   (0.7 + 0.3 * noise(x / 170, depth / 50, 2));
  };
  const auto color_of = [](const Ground& ground) {
    const double ripples = noise(ground.place.x / 14, (ground.depth + ground.place.x * 0.15) / 2.2, 5);
    const double tone =
        0.3 + 0.36 * smoothstep(0.3, 0.62, ground.light) + 0.3 * (ground.light - 0.5) + 0.03 * ripples;
    return mix(kSand(tone), kAir, 0.35 * smoothstep(40, 180, ground.depth));
  };
  paint_terrain(canvas, {.base = 402,
                         .depth = 180,
                         .tilt = 0.55,
                         .light_side = 1,
                         .light_slope = 0.22,
                         .height_at = height_at,
                         .color_of = color_of});
}

}  // namespace bake::desert_night
