/*
 * Paints cartoon clouds out of overlapping round billows. paint_cloud draws them on a canvas of
 * their own, bites pieces out if the cloud is thinning, and then copies the result several times:
 * tinted for the outline, and once unchanged on top. The cloud's seed fixes each random choice, so
 * equal clouds look equal.
 */
#include "techniques/brushes/clouds.h"

#include "paint/brush.h"
#include "paint/noise.h"

namespace bake {
namespace {

// A circle with a scalloped edge.
Path lumpy(Point centre, double radius, Random& random) {
  const int lumps = 5 + static_cast<int>(random.unit() * 3);
  const double turn = random.unit() * kTurn;
  return sampled(72, [&](double t) {
    const double uneven = t + 0.04 * std::sin(t * kTurn * 2);
    // A whole number of half waves, 5 to 7, brings the edge back to where it started. The radius
    // runs from 0.86 to 1.02 of the nominal one.
    const double bulge = std::abs(std::sin(uneven * lumps * kTurn / 2));
    return centre + polar(turn + t * kTurn, radius * (0.86 + 0.16 * bulge));
  });
}

void paint_billow(Canvas& canvas, const Billow& billow, const CloudTones& tones, Random& random) {
  const auto [centre, radius] = billow;
  const Saved saved(canvas);
  // The clip keeps the lighter shapes, which are shifted upwards, inside the billow; the shade is
  // left showing along the bottom.
  clip(canvas, lumpy(centre, radius, random));
  wash(canvas, tones.shade);
  fill(canvas, lumpy(centre + Point{-0.1, -0.28} * radius, radius * 0.95, random), tones.base);
  fill(canvas, lumpy(centre + Point{-0.22, -0.55} * radius, radius * 0.72, random), tones.light);
}

// Each billow is bitten into from one side, until only a crescent of it is left.
void hollow_out(Canvas& canvas, const Cloud& cloud, Random& random) {
  for (const auto& [centre, radius] : cloud.billows) {
    const Point inward = cloud.source - centre;
    const double angle = std::atan2(inward.y, inward.x) + random.spread(0.5);
    // The bite is as large as the billow. Its centre moves in from 1.5 radii to 0.3, where a
    // crescent 0.3 of a radius thick is left on the far side.
    erase(canvas, circle(centre + polar(angle, radius * (1.5 - 1.2 * cloud.thinning)), radius));
  }
}

}  // namespace

void paint_cloud(Canvas& canvas, const Cloud& cloud, const CloudTones& tones) {
  const Format& format = canvas.format();
  Canvas billows(format);
  Random random(cloud.seed);
  for (const Billow& billow : cloud.billows) paint_billow(billows, billow, tones, random);
  if (cloud.thinning > 0) hollow_out(billows, cloud, random);
  const auto draw_at = [&](Canvas& sheet, Point shift) {
    // The image starts at its corner, so the origin is subtracted to make both canvases line up.
    draw_image(sheet, billows.image(), {shift.x - format.origin_x, shift.y - format.origin_y},
               format.density);
  };
  // The outline is the cloud itself, shifted by a texel each way.
  layer(canvas, 0, tones.edge.a, [&](Canvas& sheet) {
    for (const Point shift : {Point{-0.5, 0}, Point{0.5, 0}, Point{0, -0.5}, Point{0, 0.5}})
      draw_at(sheet, shift);
    // Tinted fully opaque, with the layer applying the edge's opacity once; otherwise the four
    // overlapping copies would add up. An edge of 0.5 is doubled to 1 here and halved by the
    // layer. The opacity must not be zero.
    tint(sheet, faded(tones.edge, 1 / tones.edge.a));
  });
  draw_at(canvas, {});
}

Cloud wisp(Point centre, double radius, std::uint32_t seed) {
  Random random(seed);
  Cloud cloud{.seed = seed};
  const double turn = random.unit() * kTurn;
  for (int i = 0; i < 3; ++i) {
    const Point place = centre + polar(turn + i * 1.9, radius * random.between(0.4, 0.6));
    cloud.billows.push_back({place, radius * random.between(0.36, 0.52)});
  }
  // Last, and so in front: it covers the gap between the three outer billows.
  cloud.billows.push_back({centre, radius * 0.62});
  return cloud;
}

}  // namespace bake
