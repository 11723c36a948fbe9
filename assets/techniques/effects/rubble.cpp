// Broken ground. The game swaps its colours for those of the stage, so no texel may blend two of them.

#include <array>

#include "paint/brush.h"
#include "paint/noise.h"
#include "techniques/effects/effects.h"

namespace bake {
namespace {

enum Tone { kOutline, kDeep, kShade, kBase, kLit, kCrust, kTones };

constexpr std::array<std::uint32_t, kTones> kStageTones[] = {
    {0x382418, 0x644428, 0x8c683c, 0xb08c58, 0xccac78, 0xe8d4a4},  // the training field
    {0x1c1834, 0x38325c, 0x504874, 0x706890, 0x9088ac, 0xb4acd0},  // the desert at night
};

constexpr Color tone(Tone which) {
  return rgb(kStageTones[0][which]);
}

// `facing` runs from -1, turned away from the light, to 1.
Tone facet_tone(double facing) {
  if (facing > 0.85) return kCrust;
  if (facing > 0.35) return kLit;
  if (facing > -0.2) return kBase;
  return facing > -0.8 ? kShade : kDeep;
}

// Facets fan out from a ridge near the top, each as bright as it is turned to the light.
void paint_rock(Canvas& canvas, const Path& outline, Point ridge) {
  constexpr Point kToLight{-0.6, -0.8};
  stroke_around(canvas, outline, 1.6, tone(kOutline));
  fill(canvas, outline, tone(kBase));
  Point from = outline.back();
  for (const Point to : outline) {
    const Point edge = to - from;
    const double facing = (edge.y * kToLight.x - edge.x * kToLight.y) / length(edge);
    fill(canvas, {from, to, ridge}, tone(facet_tone(facing)));
    from = to;
  }
}

void paint_pebble(Canvas& canvas, Point centre, double radius, Random& random) {
  const int corners = radius > 2.5 ? 6 : 5;
  Path outline;
  for (int i = 0; i < corners; ++i) {
    const double angle = (i + random.spread(0.3)) * kTurn / corners;
    outline.push_back(centre + polar(angle, radius * random.between(0.7, 1.15)));
  }
  paint_rock(canvas, outline, centre + Point{-0.15, -0.2} * radius);
}

struct Slab {
  double x;
  double width;
  double height;
};

// A shard of the ground, leaning away from the blow, `risen` from 0 to 1.
void paint_slab(Canvas& canvas, const Slab& slab, double risen, Random& random) {
  const double lean = slab.x / 110 + random.spread(0.1);
  const auto at = [&](double across, double up) {
    const double lift = slab.height * (up - (1 - risen));
    return Point{slab.x + across * slab.width / 2 + lift * lean, -lift};
  };
  const double peak = random.spread(0.4);
  const Point shoulder = at(-0.75, random.between(0.55, 0.8));
  const Point top = at(peak, 1);
  const Point back = at(0.8, random.between(0.6, 0.85));
  const Point knot = at(peak * 0.5 + 0.1, 0.62);
  const Point foot = at(0.2, -0.2);
  const Path outline{at(-1.1, -0.2), shoulder, top, back, at(1.1, -0.2)};
  stroke_around(canvas, outline, 1.8, tone(kOutline));
  fill(canvas, outline, tone(kShade));
  fill(canvas, {outline.front(), shoulder, knot, foot}, tone(kBase));
  fill(canvas, {shoulder, top, knot}, tone(kCrust));
  fill(canvas, {top, back, knot}, tone(kLit));
  fill(canvas, {back, outline.back(), at(0.6, -0.2)}, tone(kDeep));
  stroke(canvas, {knot, mix(knot, foot, 0.6)}, 0.7, tone(kLit));
  const double seam = random.between(0.25, 0.42);
  stroke(canvas, {at(-0.85, seam), at(-0.4, seam - 0.07), at(-0.1, seam + 0.02), at(0.5, seam - 0.1)}, 0.7,
         tone(kDeep));
}

// The slabs burst up from the middle outwards and sink again. They are low in the middle, where the fighter
// is.
void earth_shake(Canvas& canvas, int frame) {
  constexpr Slab kSlabs[] = {{43, 19, 44},  {-44, 20, 41}, {56, 16, 27},  {-57, 15, 29}, {31, 16, 28},
                             {-31, 15, 26}, {19, 12, 12},  {-19, 12, 13}, {66, 10, 13},  {-67, 10, 12}};
  constexpr double kInnerRise[] = {0.8, 1, 0.95, 0.85, 0.6, 0.3};
  constexpr double kOuterRise[] = {0, 0.8, 1, 0.95, 0.65, 0.28};
  cairo_set_antialias(canvas.cairo(), CAIRO_ANTIALIAS_NONE);
  Random random(12);
  {
    const Saved saved(canvas);
    clip(canvas, rectangle(-100, -100, 200, 101));
    for (const Slab& slab : kSlabs) {
      const double outerness = smoothstep(20, 55, std::abs(slab.x));
      const double risen = std::lerp(kInnerRise[frame], kOuterRise[frame], outerness);
      Random shape(random.seed());
      if (risen > 0.25) paint_slab(canvas, slab, risen, shape);
    }
  }
  // Loose stones hide the line where the slabs meet the floor.
  for (double x = -72; x <= 72; x += 6) {
    Random stone(random.seed());
    const double radius = stone.between(2.2, 4.6) * (frame == 5 ? 0.7 : 1);
    if (frame > 0 || std::abs(x) < 44)
      paint_pebble(canvas, {x + stone.spread(2), stone.spread(1.2)}, radius, stone);
  }
}

void debris(Canvas& canvas, int frame) {
  cairo_set_antialias(canvas.cairo(), CAIRO_ANTIALIAS_NONE);
  Random random(30 + frame);
  paint_pebble(canvas, {}, 1.8 + frame * frame * 0.02, random);
}

}  // namespace

Pictures rubble_pictures() {
  return {
      {"spr_sfx_earth_shake", 511, 6, reaching(84, 50, 84, 10), earth_shake, {{{-1, 0}}}},
      {"spr_sfx_earth_shake_particles", 512, 15, around(9), debris, {{{22, -3}}}, {}, Mask{-2, -2, 1, 1}},
  };
}

void add_stage_palette(Atlas& atlas) {
  constexpr int kStages = std::size(kStageTones);
  const Format format{.width = kTones, .height = kStages, .density = 1};
  atlas.add_sprite({.name = "spr_stage_palette", .format = format, .number = 513}, [](Canvas& canvas, int) {
    for (int stage = 0; stage < kStages; ++stage) {
      for (int i = 0; i < kTones; ++i) canvas.image().at(i, stage) = texel_of(rgb(kStageTones[stage][i]));
    }
  });
}

}  // namespace bake
