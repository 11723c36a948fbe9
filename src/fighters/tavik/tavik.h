#pragma once

#include "fighters/core/character.h"

namespace korvath::tavik {

// The acrobat, who fights with wind and with clones of himself.
extern const Character kCharacter;

}  // namespace korvath::tavik
