/*
 * Holds the guard pose that several clips start or end on, and declares the functions that build
 * the fighter's parts.
 */
#pragma once

#include "fighters/character.h"

namespace bake::fighters::veyl {

using namespace posing;

inline constexpr Pose kGuard = {
    {-1, -37.5, 1, -4, 58, 2}, {-2, 17}, {19, 4, blade}, {-12, 0, 0, 0.3}, {11, 0}};

Costume costume();
Portraits portraits();

std::vector<Key> running();
Actions movement();
Actions reactions();
Actions attacks();
Actions special_moves();

}  // namespace bake::fighters::veyl
