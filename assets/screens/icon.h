/*
 * Lets the asset baker put the application icon into an atlas.
 */
#pragma once

#include "bake/atlas.h"

namespace bake {

void add_application_icon(Atlas& atlas);

}  // namespace bake
