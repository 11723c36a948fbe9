#pragma once

#include "fighters/core/fighter.h"

namespace korvath {

// Both belong to the side that was struck.
void scatter_hit_sparks(Team& team, Vec2 position);
void flash_block(Fighter& blocker);

}  // namespace korvath
