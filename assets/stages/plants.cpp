/*
 * Paints leaves, tree crowns, conifers, limbs and grass from many small shapes with random
 * variation. paint_crown spreads clumps over an ellipse and lights each by its place on it;
 * paint_clump then covers each with coats of leaves drawn by paint_leaf, so light and shade appear
 * at both scales. The other painters stand alone. Shapes overlap throughout, so the order of
 * painting decides what is seen, and the order of random draws decides the picture.
 */
#include "stages/plants.h"

#include <algorithm>

#include "paint/texture.h"

namespace bake {
namespace {

constexpr double kClumpFlatness = 0.62;

// How a ball is lit at a point of its unit disc, from about -1 to 1.
double roundness(Point at, double light_side) {
  // y grows downwards, so light from above counts as negative y.
  return 0.5 * light_side * at.x - 0.85 * at.y;
}

// Dark leaves first and ever fewer light ones over them, each coat further towards the light.
void paint_clump(Canvas& canvas, Random& random, const Foliage& foliage, Point centre, double radius,
                 double tone) {
  const double leaves_across = radius / foliage.leaf_length;
  // A dark ground that closes the gaps between leaves.
  fill(canvas, ellipse(centre, radius * 0.82, radius * kClumpFlatness * 0.8), foliage.colors(tone - 0.16));
  for (int coat = 0; coat < 4; ++coat) {
    const double reach = 1 - 0.17 * coat;
    const Point middle = Point{0.1 * foliage.light_side, -0.19} * coat;
    // Grows with the area in leaf lengths. A clump 4 leaves in radius gets 211 leaves in the first
    // coat and 25 in the last.
    const int count = 3 + static_cast<int>((13 - 2.4 * coat) * std::pow(leaves_across * reach, 2));
    for (int i = 0; i < count; ++i) {
      const Point at = middle + point_in_disc(random) * reach;
      const Color color = foliage.colors(tone - 0.16 + 0.105 * coat + random.spread(0.025));
      // A quarter turn points down, so leaves hang in the middle and splay outwards at the sides.
      const double angle = kTurn / 4 - 1.1 * at.x + random.spread(0.8);
      paint_leaf(canvas, centre + Point{at.x, at.y * kClumpFlatness} * radius,
                 foliage.leaf_length * random.between(0.7, 1.25), angle, color);
    }
  }
}

}  // namespace

void paint_leaf(Canvas& canvas, Point centre, double length, double angle, Color color) {
  const Path leaf{{-0.5, 0}, {-0.28, -0.23}, {0.08, -0.25}, {0.55, 0}, {0.08, 0.25}, {-0.28, 0.23}};
  fill(canvas, placed(leaf, centre, length, angle), color);
}

void paint_crown(Canvas& canvas, Random& random, const Foliage& foliage, Point centre, Point radii,
                 double tone) {
  struct Clump {
    Point at;  // in the unit disc
    double size;
  };
  // By area: radii of 60 and 40 with clumps of 20 give 3 + 20 = 23.
  const int count = 3 + static_cast<int>(3.4 * radii.x * radii.y / std::pow(foliage.clump_radius, 2));
  std::vector<Clump> clumps;
  // A sunflower's spiral fills the ellipse without holes, and small sprays break up its rim.
  for (int i = 0; i < count; ++i) {
    // 2.4 is close to the golden angle in radians, and the square root gives each clump an equal
    // share of the area.
    clumps.push_back({polar(i * 2.4, std::sqrt((i + 0.5) / count)) + point_in_disc(random) * 0.2,
                      random.between(0.65, 1.25)});
  }
  for (int i = 0; i < 3 * foliage.raggedness * std::sqrt(count); ++i) {
    const Point out = polar(random.unit() * kTurn, foliage.clump_radius * 0.6);
    // `out` is a step in pixels; this turns its direction into a place near the edge of the unit
    // disc. A clump radius of 0 would divide by zero.
    const Point rim = out * (random.between(0.82, 1) / length(out));
    clumps.push_back(
        {rim + Point{out.x / radii.x, out.y * kClumpFlatness / radii.y}, random.between(0.4, 0.62)});
  }
  // Lowest first, so that upper clumps overlap those below. The draws in the next loop follow this
  // order, and a stable sort keeps equal heights from changing it.
  std::ranges::stable_sort(clumps, std::greater{}, [](const Clump& clump) { return clump.at.y; });
  for (const auto& [at, size] : clumps) {
    // Sprays can lie outside the unit disc, hence the clamp.
    const double light = 0.2 * std::clamp(roundness(at, foliage.light_side), -1.0, 1.0) + random.spread(0.05);
    paint_clump(canvas, random, foliage, centre + Point{at.x * radii.x, at.y * radii.y},
                foliage.clump_radius * size, tone + light);
  }
}

void paint_conifer(Canvas& canvas, Random& random, const Ramp& colors, Point foot, double height) {
  const int tiers = 5 + static_cast<int>(height / 6);
  fill(canvas, placed({{-0.17, 0}, {0, -1}, {0.17, 0}}, foot, height), colors(0.2));
  for (int tier = 0; tier < tiers; ++tier) {
    // Stays below 1, so even the top tier has some reach: with 15 tiers it ends at 15 / 15.6,
    // about 0.96.
    const double up = (tier + 1.0) / (tiers + 0.6);
    const Point root = foot - Point{0, up * height};
    // Long boughs first, then short ones over them to fill the middle. Negative sides are the
    // lighter ones.
    for (const double side : {1.0, -1.0, 0.45, -0.45}) {
      const double reach = height * 0.27 * (1.08 - up) * random.between(0.7, 1.15);
      const Point tip = root + Point{side * reach, reach * 0.42 + height * 0.05};
      const Color color = colors(0.26 + 0.2 * up - 0.15 * side + random.spread(0.05));
      fill(canvas,
           spindle(curve({root, mix(root, tip, 0.5) + Point{0, reach * 0.1}, tip}), 0.6 + reach * 0.3),
           color);
    }
  }
}

void paint_limb(Canvas& canvas, Random& random, const Limb& limb, const Ramp& bark, double light_side) {
  const Path spine = roughened(curve(limb.through), 1.5, 22, random.seed());
  // Narrows fastest near the start: from 20 to 8, it is already 12.2 wide halfway.
  const Path outline = ribbon(
      spine, [&](double t) { return std::lerp(limb.to_width, limb.from_width, std::pow(1 - t, 1.5)); });
  const Path one_side(outline.begin(), outline.begin() + std::ssize(spine));
  // The outline goes up one side and back down the other. Read in reverse, the second side runs
  // the same way as the first, so equal shares on both lie opposite each other.
  const Path other_side(outline.rbegin(), outline.rbegin() + std::ssize(spine));
  const double span = length(spine.back() - spine.front());
  fill(canvas, outline, bark(0.3));

  const Saved saved(canvas);
  clip(canvas, outline);
  // If both ends meet, `span` is 0 and the loop never runs, so `run` does not divide by zero.
  for (int i = 0; i < span * (limb.from_width + limb.to_width) / 22; ++i) {
    const double across = random.unit();
    const double start = random.between(-0.05, 1);
    const double run = random.between(10, 34) / span;
    const Path grain = sampled(6, [&](double t) {
      return mix(along(one_side, start + run * t), along(other_side, start + run * t), across);
    });
    const Point outward = along(other_side, start) - along(one_side, start);
    // Runs from one side's value to its opposite across the limb. On an upright limb lit from the
    // right it is 1 at the right edge and -1 at the left, for tones of 0.78 and 0.06.
    const double facing = (outward.x * light_side - outward.y) / length(outward) * (2 * across - 1);
    const bool furrow = random.chance(0.22);
    const Color color = bark(0.42 + 0.36 * facing + random.spread(0.1) - (furrow ? 0.28 : 0));
    fill(canvas, spindle(roughened(grain, 1.1, 9, i), furrow ? 1.3 : 2.8), color);
  }
}

void paint_tuft(Canvas& canvas, Random& random, const Ramp& colors, Point foot, double height, double tone) {
  for (int blade = 0; blade < 6; ++blade) {
    const double lean = random.spread(0.6);
    const double size = random.between(0.55, 1);
    const Point root = foot + Point{lean * std::abs(height) * 0.5, 0};
    const Path spine = sampled(3, [&](double t) {
      // A negative height makes the tuft hang down; spread and thickness use its absolute value.
      // For a height of 20, a lean of 0.2 and full size, the tip ends 7 to the right of the root
      // and 20 above it.
      return root + Point{(lean + 0.15) * t * t * std::abs(height), -t * height} * size;
    });
    fill(canvas, tapered(spine, 0.6 + std::abs(height) * 0.07, 0.1), colors(tone + random.spread(0.09)));
  }
}

}  // namespace bake
