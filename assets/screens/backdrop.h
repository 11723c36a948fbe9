#pragma once

#include "bake/atlas.h"

namespace bake {

// The tile that drifts behind the menus.
void add_menu_backdrop(Atlas& atlas);

}  // namespace bake
