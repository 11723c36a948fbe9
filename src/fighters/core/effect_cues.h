#pragma once

#include "fighters/core/fighter.h"

namespace korvath {

// Makes the auras and the dust that the animation and its frame call for.
void make_effects(Fighter& fighter);

}  // namespace korvath
