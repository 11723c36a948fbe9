#pragma once

#include "paint/brush.h"
#include "paint/ramp.h"

namespace bake {

// A heaped cloud, lit from the upper left, that melts into the air along its flat `base`.
void paint_cumulus(Canvas& canvas, const Ramp& colors, Point base, Point size, std::uint32_t seed);

// Long thin streaks of high cloud between two heights.
void paint_cirrus(Canvas& canvas, Color color, double top, double bottom, std::uint32_t seed);

}  // namespace bake
