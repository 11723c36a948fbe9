#pragma once

#include "fighters/character.h"

// A broad boxer in stone gauntlets, who puts her weight behind every blow.
namespace bake::fighters::ilvra {

Character character();

}  // namespace bake::fighters::ilvra
