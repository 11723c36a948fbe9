#pragma once

#include <array>
#include <string_view>

#include "fighters/core/fighter.h"

namespace korvath {

inline constexpr std::array<std::string_view, kSpecialMoveCount> kPendingMoves{
    "special_move_1", "special_move_2", "special_move_3", "special_move_4"};

// Makes a move pending by the character's rules, and tells whether any of them held.
bool choose_special_move(Fighter& fighter);

}  // namespace korvath
