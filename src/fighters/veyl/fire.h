#pragma once

#include "fighters/core/move_object.h"

namespace korvath::veyl {

inline constexpr Sound kFlame{"sfx_*_embrel_attack", SoundRole::special_move_sfx};
inline constexpr SoundBinding kFlameRoar{kFlame, 33, 34};

extern const MoveObjectType kEmbrel;   // the finisher's flame
extern const MoveObjectType kBlazorb;  // the fireball

}  // namespace korvath::veyl
