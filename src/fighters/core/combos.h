#pragma once

#include "fighters/core/fighter.h"

namespace korvath {

// Each takes an attack that the controller asks for, and then runs its timers.
void run_ground_combo(Fighter& fighter);
void run_air_attack(Fighter& fighter);

}  // namespace korvath
