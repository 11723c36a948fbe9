#pragma once

#include <vector>

#include "paint/brush.h"

// The one look of keys, bars, arrows and tags: dark lacquer in a gilt rim, inlaid with ivory.
namespace bake::look {

constexpr Color kOutline = rgb(0x0b0a16);
constexpr Color kLacquer = rgb(0x1c2147);
constexpr Color kIvory = rgb(0xfff6e0);
constexpr Color kPaleGold = rgb(0xffeaa8);
constexpr Color kGold = rgb(0xdfac4e);
constexpr Color kDarkGold = rgb(0x8a5522);

// Polished metal between the two heights.
Ink gilt(double top, double bottom);

// A lacquered shape whose rim, `rim` units wide, is centred on its outline.
void paint_plate(Canvas& canvas, const Path& outline, Color body, double rim);

// Shapes with one dark line, `line` units wide, round them all.
void paint_inlay(Canvas& canvas, const std::vector<Path>& shapes, double line, const Ink& ink);

Path chamfered(double x, double y, double width, double height, double cut);
Path lozenge(Point centre, double reach_x, double reach_y);

}  // namespace bake::look
