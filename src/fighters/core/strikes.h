#pragma once

#include "fighters/core/fighter.h"

namespace korvath {

// Makes the hitboxes that the animation and its frame call for.
void make_hitboxes(Fighter& fighter);

}  // namespace korvath
