#pragma once

#include "bake/atlas.h"

namespace bake {

// The cloaked figure that stands in for a fighter chosen at random.
void add_stranger(Atlas& atlas);

}  // namespace bake
