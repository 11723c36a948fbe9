/*
 * Builds stonework from one basic painter: boulders are three overlapping stones, and masonry is
 * rows of worn rectangles, each painted as a stone. Shape, tone and flaws come from the caller's
 * generator, so one more or one less draw changes all that is painted after it.
 */
#include "stages/stones.h"

#include <algorithm>

#include "paint/texture.h"

namespace bake {

void paint_stone(Canvas& canvas, Random& random, const Path& outline, const Ramp& colors, double tone) {
  const auto [left, right] = std::ranges::minmax(outline, {}, &Point::x);
  const auto [top, bottom] = std::ranges::minmax(outline, {}, &Point::y);
  const Point corner{left.x, top.y};
  const Point size = Point{right.x, bottom.y} - corner;
  // The edge is 12% of the shorter side, up to 1.6: a stone of 10 by 8 gets 0.96.
  const double bevel = std::min(0.12 * std::min(size.x, size.y), 1.6);

  const Saved saved(canvas);
  clip(canvas, outline);
  fill(canvas, outline, colors(tone + 0.13));
  // The body lies a little right and down over the lighter fill, which leaves a bright rim at the
  // upper left. The clip cuts off what sticks out.
  fill(canvas, placed(outline, {bevel * 0.5, bevel}),
       Ink::vertical(top.y, bottom.y, colors(tone + 0.02), colors(tone - 0.05)));
  // One blotch for each 28 square units, so large and small stones look equally mottled.
  for (int i = 0; i < size.x * size.y / 28; ++i) {
    const Point at = point_in(random, corner, size);
    const double radius = random.between(0.1, 0.34) * size.y;
    const Color color = faded(colors(tone + random.spread(0.11)), 0.45);
    fill(canvas, roughened(ellipse(at, radius * 1.8, radius * 0.7), radius * 0.4, 4, i), color);
  }
  // Moved up and left, the stroke falls outside the clip along the top and darkens the lower right
  // edge.
  stroke_around(canvas, placed(outline, {-bevel * 0.5, -bevel}), bevel * 1.8,
                faded(colors(tone - 0.22), 0.45));
  if (size.y > 5 && random.chance(0.22)) {
    const Point start{random.between(left.x, right.x), top.y};
    const Point end = start + Point{random.spread(6), size.y * random.between(0.4, 1)};
    fill(canvas, tapered(roughened({start, end}, 1.3, 4, 1), 0.8, 0.1), colors(tone - 0.26));
  }
}

void paint_boulder(Canvas& canvas, Random& random, Point foot, Point size, const Ramp& colors) {
  // The angle runs from half a turn to a full one, which with y pointing down is the upper half:
  // from the left over the top to the right.
  const Path rim = sampled(6, [&](double t) {
    const Point at = polar(kTurn / 2 * (1 + t), random.between(0.82, 1.1));
    return foot + Point{at.x * size.x / 2, at.y * size.y};
  });
  const Point knob = foot + Point{size.x * random.spread(0.15), -size.y * 0.52};
  const Point toe = foot + Point{size.x * 0.12, size.y * 0.14};
  Path outline = rim;
  outline.push_back(toe);
  glow(canvas, foot + Point{size.x * 0.15, 0}, size.x, size.y * 0.45, faded(colors(0), 0.6));
  paint_stone(canvas, random, outline, colors, 0.32);
  // Both facets share rim[1], rim[2] and the knob, so they meet without a gap. The darker whole
  // stone stays visible to their right.
  paint_stone(canvas, random, {rim[0], rim[1], rim[2], knob, toe}, colors, 0.56);
  paint_stone(canvas, random, {rim[1], rim[2], rim[3], rim[4], knob}, colors, 0.76);
}

Path worn_block(Random& random, Point corner, Point size) {
  const Path corners = rectangle(corner.x, corner.y, size.x, size.y);
  Path outline;
  for (std::size_t i = 0; i < 4; ++i) {
    for (const Point neighbour : {corners[(i + 3) % 4], corners[(i + 1) % 4]}) {
      // Squaring favours small chips. The largest is 27% of the shorter side, so two cuts on one
      // edge can't meet.
      const double chip = std::min(size.x, size.y) * (0.05 + 0.22 * std::pow(random.unit(), 2));
      outline.push_back(mix(corners[i], neighbour, chip / length(neighbour - corners[i])));
    }
  }
  return roughened(outline, 0.45, 7, random.seed());
}

void paint_masonry(Canvas& canvas, Random& random, Point corner, Point size, Point block, const Ramp& colors,
                   const std::function<double(Point)>& tone_at) {
  const double right = corner.x + size.x;
  for (double y = corner.y; y < corner.y + size.y; y += block.y) {
    for (double x = corner.x; x < right;) {
      double width = block.x * random.between(0.65, 1.35);
      // The last block takes up the rest, so no sliver under half a block is left over. With
      // blocks of 23 and 32 units to go, a width of 23 would leave 9 and becomes 32.
      if (x + width > right - block.x / 2) width = right - x;
      const double tone = tone_at({x + width / 2, y + block.y / 2});
      if (tone >= 0) {
        fill(canvas, rectangle(x - 0.2, y + 0.4, width + 0.4, block.y + 0.4), colors(tone - 0.17));
        const Path outline = worn_block(random, {x, y}, {width - 0.4, block.y - 0.4});
        paint_stone(canvas, random, outline, colors, tone + random.spread(0.05));
      }
      // The tiny extra carries x past the right edge despite rounding, which could otherwise start
      // one more block of almost no width.
      x += width + 1e-6;
    }
  }
}

}  // namespace bake
