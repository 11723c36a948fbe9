#pragma once

#include <functional>

#include "bake/image.h"
#include "paint/noise.h"
#include "paint/path.h"

namespace bake {

// Draws a tone towards the nearest of `bands` flat steps, as a painter mixes a few values and not a gradient.
double banded(double tone, int bands);

// An outline or a line in short steps, each pushed aside by up to `reach`, as if drawn by hand.
Path roughened(const Path& path, double reach, double wavelength, std::uint32_t seed);

// Between `corner` and `corner + size`.
Point point_in(Random& random, Point corner, Point size);
Point point_in_disc(Random& random);

// Paints the same thing one period back, in place and one period on, so that a tile joins its neighbours.
void wrapped(Canvas& canvas, Point period, const std::function<void()>& paint);

}  // namespace bake
