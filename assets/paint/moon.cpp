/*
 * A point of the disc is lifted onto the near half of a unit sphere, where noise darkens the seas
 * and adds mottling, and each crater in reach adds or takes away light. The craters come from a
 * fixed seed, so each run gives the same moon.
 */
#include "paint/moon.h"

#include <algorithm>
#include <vector>

#include "paint/texture.h"

namespace bake {
namespace {

struct Direction {
  double x;
  double y;
  double z;
};

struct Crater {
  Direction centre;
  double radius;
};

Direction direction_of(double longitude, double latitude) {
  return {std::cos(latitude) * std::cos(longitude), std::sin(latitude),
          std::cos(latitude) * std::sin(longitude)};
}

std::vector<Crater> scatter_craters() {
  Random random(31);
  std::vector<Crater> craters;
  for (int i = 0; i < 230; ++i) {
    const double longitude = random.unit() * kTurn;
    // The arcsine of an even spread places craters evenly by area; an evenly drawn latitude would
    // crowd the poles.
    const Direction centre = direction_of(longitude, std::asin(random.spread(1)));
    // The sixth power keeps most craters small: a draw of 0.5 gives a radius of about 0.024, while
    // the limit is 0.172.
    craters.push_back({centre, 0.022 + 0.15 * std::pow(random.unit(), 6)});
  }
  return craters;
}

// Taken in space, so that it is foreshortened towards the limb.
double solid_noise(Direction at, double scale, std::uint32_t seed) {
  const auto plane = [&](double u, double v, std::uint32_t salt) {
    return fractal_noise(u * scale, v * scale, seed + salt, 4);
  };
  return (plane(at.x, at.y, 0) + plane(at.y, at.z, 10) + plane(at.z, at.x, 20)) / 1.7;
}

// A dark floor, one wall in shadow and the other lit, and a pale rim.
double crater_light(const Crater& crater, Direction at) {
  const Direction off{at.x - crater.centre.x, at.y - crater.centre.y, at.z - crater.centre.z};
  const double square = (off.x * off.x + off.y * off.y + off.z * off.z) / (crater.radius * crater.radius);
  // The rim's light has already faded out at 1.7 radii, so this early exit changes nothing
  // visible.
  if (square > 4) return 0;
  const double distance = std::sqrt(square);
  const double slope = (off.x * 0.7 + off.y * 0.7) / crater.radius;
  const double inside = smoothstep(1.02, 0.88, distance);
  return inside * (0.24 * slope * square - 0.08) +
         (1 - inside) * smoothstep(1.7, 0.9, distance) * (0.09 - 0.07 * slope);
}

}  // namespace

double moon_brightness(Point on_disc) {
  static const std::vector<Crater> craters = scatter_craters();
  // The max keeps the root real when rounding, or a point off the disc, takes the length past 1.
  const Direction at{on_disc.x, on_disc.y, std::sqrt(std::max(0.0, 1 - std::pow(length(on_disc), 2)))};
  const double sea = smoothstep(0.02, 0.3, solid_noise(at, 1.7, 8));
  double brightness = 0.84 - 0.24 * sea + 0.11 * solid_noise(at, 6, 50);
  for (const Crater& crater : craters) brightness += crater_light(crater, at);
  return brightness;
}

}  // namespace bake
