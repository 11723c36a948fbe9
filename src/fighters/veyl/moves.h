#pragma once

#include "fighters/core/character.h"

namespace korvath::veyl {

extern const std::array<SpecialMove, kSpecialMoveCount> kSpecialMoves;

// The finisher: a flame is set in front of the fighter, and lit a little later.
void during_finisher(Fighter& fighter);

}  // namespace korvath::veyl
