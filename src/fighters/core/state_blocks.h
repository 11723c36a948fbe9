#pragma once

#include "fighters/core/fighter.h"

namespace korvath {

// Each state that holds switches its action on and those that it excludes off.
void derive_actions_from_states(Fighter& fighter);

}  // namespace korvath
