#pragma once

#include "fighters/core/character.h"

namespace korvath::tavik {

extern const std::array<SpecialMove, kSpecialMoveCount> kSpecialMoves;

// The finisher: a clone helps to form an orb, which is then thrust at the target.
void during_finisher(Fighter& fighter);
// The second stage of the combo has no hitbox; a clone strikes in its place.
void after_hitboxes(Fighter& fighter);

}  // namespace korvath::tavik
