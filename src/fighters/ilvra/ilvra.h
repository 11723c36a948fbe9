#pragma once

#include "fighters/core/character.h"

namespace korvath::ilvra {

// The boxer, who fights with earth and can heal herself.
extern const Character kCharacter;

}  // namespace korvath::ilvra
