/*
 * Shares the guard pose and the makers of her parts and actions among the source files that build
 * her.
 */
#pragma once

#include "fighters/character.h"

namespace bake::fighters::ilvra {

using namespace posing;

inline constexpr Pose kGuard = {{-1, -29, 8, 10, 62, 3}, {0, 11.5}, {12, 0}, {-16, 0, 0, 0.4}, {14, 0}};

Costume costume();
Portraits portraits();

std::vector<Key> running();
Actions movement();
Actions reactions();
Actions attacks();
Actions special_moves();

}  // namespace bake::fighters::ilvra
