#pragma once

#include <string_view>

#include "fighters/core/fighter.h"

namespace korvath {

// The select screens number the characters from 1.
int roster_size();
std::string_view roster_name(int name_id);

// Throws std::invalid_argument for a name that is not on the roster.
const Character& find_character(std::string_view name);

// Makes the fighter that the game setup names for a side, with that side's controller.
Fighter& create_chosen_fighter(Team& team, Vec2 position);

}  // namespace korvath
