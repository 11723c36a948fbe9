/*
 * Lets the asset baker put the title screen's pictures into an atlas.
 */
#pragma once

#include "bake/atlas.h"

namespace bake {

void add_title_pictures(Atlas& atlas);

}  // namespace bake
