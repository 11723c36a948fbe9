#pragma once

#include "fighters/core/character.h"

namespace korvath::veyl {

// The duellist, who fights with fire and lightning.
extern const Character kCharacter;

}  // namespace korvath::veyl
