/*
 * Helpers that make computed shapes look painted by hand: stepped tones, wobbly outlines,
 * scattered points and copies for seamless tiles.
 */
#include "paint/texture.h"

#include "paint/brush.h"

namespace bake {

double banded(double tone, int bands) {
  const double step = std::floor(tone * bands);
  // With 4 bands, tone 0.3 scales to 1.2 and settles at 0.25; only the middle of a band eases to
  // the next.
  return (step + smoothstep(0.35, 0.65, tone * bands - step)) / bands;
}

Path roughened(const Path& path, double reach, double wavelength, std::uint32_t seed) {
  Path rough;
  const auto add = [&](Point point) {
    // The push depends on position alone, so equal points stay together and a closed outline still
    // meets.
    const Point at = point * (1 / wavelength);
    const Point push{fractal_noise(at.x, at.y, seed, 2), fractal_noise(at.x, at.y, seed + 7, 2)};
    rough.push_back(point + push * reach);
  };
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    const int steps = 1 + static_cast<int>(length(path[i + 1] - path[i]) * 5 / wavelength);
    for (int step = 0; step < steps; ++step) add(mix(path[i], path[i + 1], 1.0 * step / steps));
  }
  add(path.back());
  return rough;
}

Point point_in(Random& random, Point corner, Point size) {
  return corner + Point{random.unit() * size.x, random.unit() * size.y};
}

Point point_in_disc(Random& random) {
  const double angle = random.unit() * kTurn;
  // Without the root, points would crowd the centre.
  return polar(angle, std::sqrt(random.unit()));
}

// `paint` runs three times and must draw the same each time.
void wrapped(Canvas& canvas, Point period, const std::function<void()>& paint) {
  for (const int copy : {-1, 0, 1}) {
    const Saved saved(canvas);
    cairo_translate(canvas.cairo(), period.x * copy, period.y * copy);
    paint();
  }
}

}  // namespace bake
