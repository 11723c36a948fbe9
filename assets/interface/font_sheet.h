#pragma once

#include "bake/atlas.h"

namespace bake {

// A line in every font, outlined and coloured much as the game shows it.
Image font_sheet(const Atlas& atlas);

}  // namespace bake
