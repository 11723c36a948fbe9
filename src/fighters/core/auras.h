#pragma once

#include "fighters/core/fighter.h"

namespace korvath {

// Makes the auras of a charge or a stance that has got going, and keeps them on the fighter. They end by
// themselves.
void keep_auras(const Fighter& fighter);

}  // namespace korvath
