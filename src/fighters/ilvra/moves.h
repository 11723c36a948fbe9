#pragma once

#include "fighters/core/character.h"

namespace korvath::ilvra {

extern const std::array<SpecialMove, kSpecialMoveCount> kSpecialMoves;

// The finisher: a glow that follows her fist.
void during_finisher(Fighter& fighter);
// The ground shakes under an opponent whom her slam has brought down.
void after_hitboxes(Fighter& fighter);

}  // namespace korvath::ilvra
