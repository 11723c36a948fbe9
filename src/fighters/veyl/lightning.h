#pragma once

#include "fighters/core/move_object.h"

namespace korvath::veyl {

extern const MoveObjectType kSkarn;         // lightning in the hand
extern const MoveObjectType kSkarnRivulen;  // lightning all around
extern const MoveObjectType kQilvar;        // the beast, which calls down a thunderbolt

}  // namespace korvath::veyl
