#pragma once

#include "sounds/signal.h"

namespace bake::sound {

// The training field by day: four kinds of bird, near and far, over leaves.
Signal birds(Random& random);

// The desert by night: gusts that howl and carry sand.
Signal night_wind(Random& random);

}  // namespace bake::sound
