#pragma once

#include "fighters/core/move_object.h"

namespace korvath::ilvra {

extern const MoveObjectType kBrakkaFinisher;
extern const MoveObjectType kBrakka;        // the ground smash, with a run or in place
extern const MoveObjectType kVollenBrakka;  // the lift and the slam
extern const MoveObjectType kHalvetJutsu;   // the heal

}  // namespace korvath::ilvra
