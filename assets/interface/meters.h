#pragma once

#include "bake/atlas.h"

namespace bake {

// The portrait's border and the three bars, as the player's side shows them; the other side mirrors them.
void add_meters(Atlas& atlas);

}  // namespace bake
