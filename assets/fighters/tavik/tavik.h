#pragma once

#include "fighters/character.h"

// A wiry acrobat who fights from a low stance and spins into his kicks.
namespace bake::fighters::tavik {

inline constexpr std::string_view kMissileAction = "special_move_4_fly";

Character character();

}  // namespace bake::fighters::tavik
