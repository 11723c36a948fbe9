#pragma once

#include "bake/atlas.h"

namespace bake {

// The ornamental cloud of the title's sky.
void add_title_cloud(Atlas& atlas);

}  // namespace bake
