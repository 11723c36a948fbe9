#pragma once

#include "techniques/picture.h"

// The phases of each move object, named "<object>_<phase>" and painted for a fighter who faces right.
namespace bake {

// Tavik
Pictures vorren_phases();
Pictures whirlstar_phases();

// Veyl
constexpr Mask kFireballMask{-16, -16, 15, 15};
Pictures embrel_phases();
Pictures skarn_phases();
Pictures rivulen_phases();
Pictures qilvar_phases();

// Ilvra
Pictures brakka_phases();
Pictures vollen_brakka_phases();
Pictures halvet_phases();

}  // namespace bake
