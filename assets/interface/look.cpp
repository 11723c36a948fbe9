/*
 * Builds the shared surfaces and shapes of the interface. paint_plate lays body, inner shade, dark
 * edge and gilt rim over one another, and paint_inlay sets outlined shapes on top; both take Paths
 * such as chamfered and lozenge return.
 */
#include "interface/look.h"

#include <algorithm>

namespace bake::look {

Ink gilt(double top, double bottom) {
  return Ink::linear({0, top}, {0, bottom},
                     {{0, kPaleGold}, {0.35, kGold}, {0.62, mix(kGold, kDarkGold, 0.7)}, {1, kGold}});
}

void paint_plate(Canvas& canvas, const Path& outline, Color body, double rim) {
  const auto [highest, lowest] = std::ranges::minmax(outline, {}, &Point::y);
  const Color lit = mix(body, faded(rgb(0xbfd0ff), body.a), 0.2);
  const Color deep = mix(body, faded(kOutline, body.a), 0.55);
  fill(canvas, outline, Ink::linear({0, highest.y}, {0, lowest.y}, {{0, lit}, {0.45, body}, {1, deep}}));
  {
    const Saved saved(canvas);
    // The clip keeps the shade inside the outline. It ends with this block, as the rim needs its
    // outer half.
    clip(canvas, outline);
    stroke_around(canvas, outline, rim * 4.5, faded(kOutline, 0.25));
  }
  // Twice the rim's width, so half a rim of dark shows on each side of the gilt: 1.5 units for a
  // rim of 3.
  stroke_around(canvas, outline, rim * 2, kOutline);
  stroke_around(canvas, outline, rim, gilt(highest.y, lowest.y));
}

void paint_inlay(Canvas& canvas, const std::vector<Path>& shapes, double line, const Ink& ink) {
  // The outlines come before the fills, so that overlapping shapes merge without a line between
  // them.
  for (const Path& shape : shapes) stroke_around(canvas, shape, 2 * line, kOutline);
  for (const Path& shape : shapes) fill(canvas, shape, ink);
}

Path chamfered(double x, double y, double width, double height, double cut) {
  const double right = x + width;
  const double bottom = y + height;
  return {{x + cut, y},          {right - cut, y},  {right, y + cut},  {right, bottom - cut},
          {right - cut, bottom}, {x + cut, bottom}, {x, bottom - cut}, {x, y + cut}};
}

Path lozenge(Point centre, double reach_x, double reach_y) {
  return placed({{0, -reach_y}, {reach_x, 0}, {0, reach_y}, {-reach_x, 0}}, centre);
}

}  // namespace bake::look
