#pragma once

#include <cstdint>

#include "fighters/core/arena.h"
#include "fighters/core/blow.h"

namespace korvath {

enum class Striker : std::uint8_t { fighter, clone };

// Makes a hitbox. It tests the opposing fighter once, at the start of the next step, and lives two steps.
void strike(Team& team, const Blow& blow, Striker striker = Striker::fighter);

}  // namespace korvath
