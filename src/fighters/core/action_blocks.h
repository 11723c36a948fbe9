#pragma once

#include "fighters/core/fighter.h"

namespace korvath {

// Carries out every plain action that is on, but the victory: its animation, pose, speeds and timers.
void run_action_blocks(Fighter& fighter);
// Apart from the others, because it overrides the special moves too.
void run_victory_block(Fighter& fighter);

}  // namespace korvath
