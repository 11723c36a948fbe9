/*
 * Paints the night sky down to the horizon with far dunes along it, and separately the moon with a
 * cloud across it. paint_sky goes from the backdrop forwards: gradient, galaxy, moonlit air,
 * stars, cirrus, dunes. The stars crowd where in_galaxy is high, the same band that galaxy_color
 * tints, so the two have to share that function.
 */
#include "paint/moon.h"
#include "paint/texture.h"
#include "stages/clouds.h"
#include "stages/desert_night/dunes.h"
#include "stages/desert_night/layers.h"
#include "stages/desert_night/palette.h"
#include "stages/scenery.h"

namespace bake::desert_night {
namespace {

constexpr Point kMoon{352, 88};
constexpr double kMoonRadius = 36;
constexpr double kHorizon = 206;

// 1 along the middle of the galaxy's band, 0 away from it.
double in_galaxy(Point at) {
  // The band's middle climbs to the right, from y = 190 at x = 330 to y = 66 at x = 530, and fades
  // out 62 above and below.
  return smoothstep(62, 0, std::abs(at.y - 190 + (at.x - 330) * 0.62));
}

Color galaxy_color(Point at) {
  const double band = in_galaxy(at) * smoothstep(kHorizon - 10, 90, at.y);
  if (band == 0) return faded(kBlack, 0);
  // Adding 0.62 x to y follows the band's slope, so the dust streaks run along it.
  const double dust = fractal_noise(at.x / 46, (at.y + at.x * 0.62) / 26, 8, 4);
  return faded(mix(rgb(0x6f7fe0), rgb(0xe6b6e6), band * 0.6 + dust), banded(band * (0.2 + 0.24 * dust), 40));
}

void paint_stars(Canvas& canvas) {
  Random random(77);
  for (int i = 0; i < 2200; ++i) {
    const Point at = point_in(random, {}, {kViewWidth, kHorizon});
    // Keeps about a quarter of the tries in the open sky and every one in the middle of the
    // galaxy, where the chance reaches 1.25.
    if (!random.chance(0.25 + in_galaxy(at))) continue;
    // The ninth power keeps nearly all stars tiny: 0.5 gives 0.002. Only draws above about 0.982
    // pass the 0.85 below and get a cross of light.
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
  // Far to near, with less haze each time. The first row's level sand starts at 205.25, just above
  // the horizon, and so covers the end of the sky's gradient.
  for (const DuneRow& row : {DuneRow{kHorizon - 5, 5, 0.82, 1},
                             {208, 7, 0.76, 2},
                             {217, 9, 0.7, 3},
                             {229, 12, 0.64, 4},
                             {245, 15, 0.58, 5},
                             {265, 18, 0.52, 6}}) {
    paint_dune_row(canvas, row);
  }
  glow(canvas, {kMoon.x, kHorizon + 2}, 520, 24, rgb(0xb890b8, 0.55));
}

// A thin cloud in front of the moon, silver along its top.
void paint_veil(Canvas& canvas) {
  const auto thickness_at = [](Point at) {
    const double from_middle =
        std::hypot((at.x - kMoon.x) / 94, (at.y - kMoon.y - 27 - (at.x - kMoon.x) * 0.05) / 20);
    // The noise dies out where `from_middle` reaches 1, which leaves at most -0.5 there, so no
    // shreds appear outside the ellipse.
    return 0.5 - from_middle +
           0.75 * fractal_noise(at.x / 46, at.y / 7.5, 15, 4) * smoothstep(1, 0.6, from_middle);
  };
  shade(canvas, [&](Point at) {
    const double thickness = thickness_at(at);
    // Where it is already thin 1.5 higher up, this point lies on the cloud's upper edge.
    const double lining =
        smoothstep(0.3, -0.05, thickness_at(at - Point{0, 1.5})) * smoothstep(110, 20, length(at - kMoon));
    return faded(mix(rgb(0x5c6cb0), kMoonlight, 0.8 * lining), 0.9 * smoothstep(0, 0.3, thickness));
  });
}

}  // namespace

void paint_sky(Canvas& canvas) {
  wash(canvas,
       Ink::linear({0, 0}, {0, kHorizon},
                   {{0, rgb(0x0b1030)}, {0.4, rgb(0x1c2a60)}, {0.72, rgb(0x3f4f96)}, {1, rgb(0xc096b8)}}));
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
      // Skips the work well outside the clip, but keeps real shading a little past the rim, where
      // edge pixels are still partly seen.
      if (length(on_disc) > 1.1) return kMoonlight;
      // The eighth power brightens only the rim: 0.12 at the edge, but less than 0.001 halfway
      // out.
      return ground(moon_brightness(on_disc) - 0.07 + 0.12 * std::pow(length(on_disc), 8));
    });
  }

  paint_veil(canvas);
}

}  // namespace bake::desert_night
