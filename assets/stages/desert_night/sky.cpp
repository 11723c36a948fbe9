#include "paint/moon.h"
#include "paint/texture.h"
#include "stages/clouds.h"
#include "stages/desert_night/layers.h"
#include "stages/desert_night/palette.h"
#include "stages/scenery.h"
#include "stages/terrain.h"

namespace bake::desert_night {
namespace {

constexpr Point kMoon{352, 88};
constexpr double kMoonRadius = 36;
constexpr double kHorizon = 206;

// 1 along the middle of the galaxy's band, 0 away from it.
double in_galaxy(Point at) {
  return smoothstep(62, 0, std::abs(at.y - 190 + (at.x - 330) * 0.62));
}

Color galaxy_color(Point at) {
  const double band = in_galaxy(at) * smoothstep(kHorizon - 10, 90, at.y);
  if (band == 0) return faded(kBlack, 0);
  const double dust = fractal_noise(at.x / 46, (at.y + at.x * 0.62) / 26, 8, 4);
  return faded(mix(rgb(0x6f7fe0), rgb(0xe6b6e6), band * 0.6 + dust), banded(band * (0.2 + 0.24 * dust), 40));
}

void paint_stars(Canvas& canvas) {
  Random random(77);
  for (int i = 0; i < 2200; ++i) {
    const Point at = point_in(random, {}, {kViewWidth, kHorizon});
    if (!random.chance(0.25 + in_galaxy(at))) continue;
    const double size = std::pow(random.unit(), 9);
    const Color color =
        faded(mix(rgb(0xbcd0ff), rgb(0xffe8d0), random.unit()), smoothstep(kHorizon, 70, at.y));
    fill(canvas, circle(at, 0.3 + 0.6 * size), faded(color, random.between(0.35, 0.8) + size));
    if (size < 0.85) continue;
    glow(canvas, at, 5, 0.7, color);
    glow(canvas, at, 0.7, 5, color);
  }
}

void paint_far_dunes(Canvas& canvas) {
  const auto height_at = [](double x, double depth) {
    const double scale = 1 + depth / 70;
    return 15 / scale * ridged_noise((x - 320) * scale / 130, depth / 24, 3, 2);
  };
  const auto color_of = [](const Ground& ground) {
    return mix(kSand(0.1 + 0.8 * ground.light), rgb(0x7a74ae), 0.5 + 0.45 * smoothstep(0, 170, ground.depth));
  };
  paint_terrain(canvas, {.base = 312,
                         .depth = 176,
                         .tilt = 0.59,
                         .light_slope = 0.15,
                         .height_at = height_at,
                         .color_of = color_of});
}

}  // namespace

void paint_sky(Canvas& canvas) {
  wash(canvas,
       Ink::linear({0, 0}, {0, kHorizon},
                   {{0, rgb(0x0b1030)}, {0.4, rgb(0x1c2a60)}, {0.75, rgb(0x414c90)}, {1, rgb(0x9a84b4)}}));
  shade(canvas, galaxy_color);
  glow(canvas, kMoon, 230, 190, rgb(0x6f92e0, 0.35));
  paint_stars(canvas);
  paint_cirrus(canvas, rgb(0xa9a8dc, 0.4), 96, kHorizon, 19);
  paint_far_dunes(canvas);
}

void paint_moon(Canvas& canvas) {
  constexpr Ramp ground{0x5a68a8, 0x8190c4, 0xb4bfe0, 0xeef0f4, 0xfffdf0};
  glow(canvas, kMoon, 82, 82, faded(kMoonlight, 0.6));
  {
    const Saved saved(canvas);
    clip(canvas, circle(kMoon, kMoonRadius));
    shade(canvas, [&](Point at) {
      const Point on_disc = (at - kMoon) * (1 / kMoonRadius);
      if (length(on_disc) > 1.1) return kMoonlight;
      return ground(moon_face_brightness(on_disc.x, on_disc.y) + 0.14 * std::pow(length(on_disc), 6));
    });
  }
  constexpr Ramp cloud{0x39468a, 0x4c5a9e, 0x7784c0, 0xc4cef0};
  paint_cumulus(canvas, cloud, {378, 122}, {116, 17}, 5);
  paint_cumulus(canvas, cloud, {308, 106}, {76, 11}, 9);
}

}  // namespace bake::desert_night
