#pragma once

#include "bake/atlas.h"

namespace bake {

void add_fonts(Atlas& atlas);

}  // namespace bake
