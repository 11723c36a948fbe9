/*
 * Builds buttes and a cliff as height fields and lays dunes at their feet. Each rock painter hands
 * paint_rocks a list of buttes with one base, haze and light. There height_at picks the tallest
 * butte at a point and color_of turns light, steepness and height into a colour, and paint_terrain
 * is given both to draw with.
 */
#include <algorithm>

#include "paint/texture.h"
#include "stages/desert_night/dunes.h"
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

constexpr double kScreeShare = 0.3;
constexpr double kTierShares[] = {0.2, 0.13, 0.19, 0.1, 0.08};

// Tiers of sheer rock, each weathered in its own way, above a slope of scree.
double butte_height(const Butte& butte, Point at, double grain) {
  const double within = butte.radius - length(at - butte.centre);
  const double scree_reach = butte.height * 0.42;
  // Leaves before any noise is worked out. The 4 extra grains give the wavering outline some room.
  if (within < -scree_reach - 4 * grain) return 0;

  const Point cell = at * (1 / (13 * grain));
  const double inside = within + grain * (8 * std::abs(noise(cell.x, cell.y, 6)) - 3);
  // Rises from 0 at the foot of the scree to 0.3 at the rock's edge; the tiers add up to the other
  // 0.7, so `share` stops at 1. Halfway along the scree it is 0.3 * 0.5^1.3, about 0.12.
  double share = kScreeShare * std::pow(std::clamp(1 + inside / scree_reach, 0.0, 1.0), 1.3);
  // The fifth tier starts 5 ledges in and is complete at 6. The cap by radius keeps that within
  // 0.66 of the way to the centre, so a thin butte still reaches its full height.
  const double ledge = std::min(butte.height * 0.02, butte.radius * 0.11);
  for (int tier = 0; tier < std::ssize(kTierShares) && inside > -2 * grain; ++tier) {
    const double weathering = 1.7 * grain * noise(cell.x * 2.1, cell.y * 2.1, 20 + tier);
    share += kTierShares[tier] * smoothstep(0, ledge, inside + weathering - tier * ledge * 1.25);
  }
  return butte.height * share * (1 + 0.06 * noise(cell.x * 0.7, cell.y * 0.7, 9));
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
    double height = 0;
    for (const Butte& butte : rocks.buttes)
      height = std::max(height, butte_height(butte, {x, depth}, rocks.grain));
    return height > 0 ? height : -1;
  };
  const auto color_of = [&](const Ground& ground) {
    const double level =
        (ground.height + 2 * noise(ground.place.x / 24, ground.height / 30, 2)) / rocks.grain;
    // Noise stretched much further along x than along height gives nearly level bands, which show
    // only where the steepness is above 0.6.
    const double strata =
        fractal_noise(ground.place.x / 200, level / 5, 11, 4) * smoothstep(0.6, 2, ground.steepness);
    const Color rock = colors(banded(ground.light - 0.06, 7) + 0.13 * strata);
    return mix(rock, kAir, 0.75 * smoothstep(56 * rocks.grain, 0, ground.height));
  };
  paint_terrain(canvas, {.base = rocks.base,
                         .depth = 84 * rocks.grain,
                         .tilt = 0.08,
                         .light_side = rocks.light_side,
                         .light_slope = 2.2,
                         .height_at = height_at,
                         .color_of = color_of});
}

}  // namespace

void paint_far_buttes(Canvas& canvas) {
  paint_rocks(canvas,
              {.buttes = {{{548, 54}, 22, 52}, {{582, 44}, 7, 44}, {{640, 68}, 30, 66}, {{684, 40}, 9, 48}},
               .base = 306,
               .haze = 0.6,
               .light_side = -1});
}

void paint_near_buttes(Canvas& canvas) {
  paint_rocks(canvas,
              {.buttes = {{{180, 72}, 38, 74}, {{276, 70}, 28, 98}, {{316, 52}, 10, 80}, {{436, 40}, 12, 40}},
               .base = 306,
               .haze = 0.42,
               .light_side = 1});
}

void paint_cliff(Canvas& canvas) {
  paint_rocks(
      canvas,
      {.buttes = {{{16, 176}, 92, 214}, {{132, 136}, 46, 186}, {{192, 104}, 21, 128}, {{70, 84}, 32, 110}},
       .base = 322,
       .haze = 0.03,
       .light_side = 1,
       .grain = 2.2});
  // Comes last to bury the rock's base at 322: the level sand of the first row already starts near
  // 296.
  paint_dunes(canvas);
}

void paint_dunes(Canvas& canvas) {
  // From far to near, since each row covers the foot of the one before it.
  for (const DuneRow& row :
       {DuneRow{281, 18, 0.34, 21}, {296, 24, 0.24, 12}, {320, 30, 0.16, 13}, {350, 38, 0.1, 14}}) {
    paint_dune_row(canvas, row);
  }
}

}  // namespace bake::desert_night
