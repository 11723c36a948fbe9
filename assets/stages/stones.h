#pragma once

#include "paint/brush.h"
#include "paint/noise.h"
#include "paint/ramp.h"

namespace bake {

// A worn stone of any outline: mottled, with a lit upper edge and a shaded lower one.
void paint_stone(Canvas& canvas, Random& random, const Path& outline, const Ramp& colors, double tone);

// A faceted rock that rests on `foot`.
void paint_boulder(Canvas& canvas, Random& random, Point foot, Point size, const Ramp& colors);

// A rectangle that has lost its corners.
Path worn_block(Random& random, Point corner, Point size);

// Courses of blocks over an area. `tone_at` is asked at each block's centre; below 0 the block is missing.
void paint_masonry(Canvas& canvas, Random& random, Point corner, Point size, Point block, const Ramp& colors,
                   const std::function<double(Point)>& tone_at);

}  // namespace bake
