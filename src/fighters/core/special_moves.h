#pragma once

#include "fighters/core/fighter.h"

namespace korvath {

// Pays for a move, which then begins with the next step. Does nothing if the fighter is busy or lacks the
// chakra.
void try_special_move(Fighter& fighter, int move);

// Runs the phase that is on. One that ends hands over to the next within the same step.
void run_special_moves(Fighter& fighter);

// The match controller freezes the other side from its next step on, and lets it go a step after the release.
void freeze_opponent(Fighter& fighter);
void release_opponent(Fighter& fighter);

}  // namespace korvath
