/*
 * Declares the call that leaves a puff of smoke at a position.
 */
#pragma once

#include "fighters/core/arena.h"

namespace korvath {

void puff_smoke(Team& team, Vec2 position);

}  // namespace korvath
