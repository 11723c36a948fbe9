#pragma once

#include "paint/path.h"

namespace bake {

// How bright a full moon is, from 0 to about 1, at a point of its disc of radius 1.
double moon_brightness(Point on_disc);

}  // namespace bake
