/*
 * Paints heaped clouds puff by puff and streaked clouds point by point. The seed fixes all the
 * randomness, so the same arguments give the same cloud.
 */
#include "stages/clouds.h"

#include "paint/texture.h"

namespace bake {

void paint_cumulus(Canvas& canvas, const Ramp& colors, Point base, Point size, std::uint32_t seed) {
  layer(canvas, 0.4, 1, [&](Canvas& sheet) {
    Random random(seed);
    const int puffs = static_cast<int>(size.x * 1.1);
    for (int i = 0; i < puffs; ++i) {
      // Runs from 1 down towards 0, so the top puffs are painted first and the lower ones overlap
      // them.
      const double up = 1 - 1.0 * i / puffs;
      const double across = random.spread(1);
      // The heap is highest in the middle and sinks to nothing at both ends. It limits both the
      // height and the size of a puff.
      const double heap = (1 - across * across) * (0.72 + 0.4 * noise(across * 2.6, 0.5, seed));
      const double radius = size.y * random.between(0.07, 0.2) * (0.45 + heap);
      const Point centre = base + Point{across * size.x / 2, -up * heap * size.y * 0.85};
      const double tone = 0.26 + 0.5 * up - 0.2 * across + 0.3 * noise(centre.x / 22, centre.y / 13, seed);
      const Path puff = roughened(ellipse(centre, radius * (1.9 - 0.75 * up), radius), radius * 0.2, 5, seed);
      fill(
          sheet, puff,
          Ink::linear(centre - Point{0.5, 0.8} * radius, centre + Point{0.4, 0.9} * radius,
                      {{0, colors(tone + 0.2)}, {0.45, colors(tone)}, {1, faded(colors(tone - 0.2), 0.55)}}));
    }
    // Wipes the lower edge flat, from untouched at 16% of the height above the base to gone at 4%
    // below it. The separate sheet keeps this from erasing the picture behind.
    erase(sheet, rectangle(base.x - size.x, base.y - size.y, 2 * size.x, 2 * size.y),
          Ink::vertical(base.y - size.y * 0.16, base.y + size.y * 0.04, faded(kBlack, 0), kBlack));
  });
}

void paint_cirrus(Canvas& canvas, Color color, double top, double bottom, std::uint32_t seed) {
  shade(canvas, [&](Point at) {
    // The second pair of edges is reversed, so it fades out downwards. Between 40 and 160 the
    // streaks are full from 70 to 130.
    const double band = smoothstep(top, top + 30, at.y) * smoothstep(bottom, bottom - 30, at.y);
    if (band == 0) return faded(color, 0);
    const double drift = at.y + 0.07 * at.x + 9 * noise(at.x / 120, at.y / 60, seed + 20);
    return faded(color, band * smoothstep(0.08, 0.75, fractal_noise(at.x / 190, drift / 19, seed, 4)));
  });
}

}  // namespace bake
