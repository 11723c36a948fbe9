#pragma once

#include "fighters/core/move_object.h"

namespace korvath::tavik {

extern const MoveObjectType kVorren;           // the orb
extern const MoveObjectType kThorilVorren;     // the large orb
extern const MoveObjectType kGalethWhirlstar;  // the wind star

}  // namespace korvath::tavik
