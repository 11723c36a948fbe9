#pragma once

#include "bake/atlas.h"

namespace bake {

// The arrows and tags of the character and stage select.
void add_select_pictures(Atlas& atlas);

}  // namespace bake
