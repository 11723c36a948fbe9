#pragma once

#include "paint/brush.h"
#include "paint/noise.h"

namespace bake::desert_night {

// A date palm against the sky, its crown at `top`.
void paint_palm(Canvas& canvas, Random& random, Point foot, Point top, double haze);

}  // namespace bake::desert_night
