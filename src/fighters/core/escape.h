#pragma once

#include "fighters/core/fighter.h"

namespace korvath {

inline constexpr double kEscapeCost = 1500;

// The substitution: the fighter leaves a log where it stood and reappears behind its target.
void escape(Fighter& fighter);

}  // namespace korvath
