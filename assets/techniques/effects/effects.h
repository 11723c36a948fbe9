#pragma once

#include "techniques/picture.h"

// What any fighter can leave in the scene. Effects that have a direction are painted facing right.
namespace bake {

Pictures aura_pictures();
Pictures impact_pictures();
Pictures smoke_pictures();
Pictures rubble_pictures();
Picture substitution_log();

// The colours of the rubble, one column for each and one row for each stage.
void add_stage_palette(Atlas& atlas);

}  // namespace bake
