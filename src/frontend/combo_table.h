#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/game_setup.h"

namespace korvath {

// One row of the combo list.
struct Combo {
  std::string_view obj_var_combo_name;
  std::string input;                       // a letter of the key font for each press
  bool obj_var_combo_preparation = false;  // the X key is held first
  bool obj_var_combo_release = false;      // and let go at the end
};

// For the player's fighter as it faced when the match was paused. Empty if no match has been paused.
std::vector<Combo> combos_of_player(const GameSetup& setup);

}  // namespace korvath
