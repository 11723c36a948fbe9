#pragma once

#include "fighters/character.h"

namespace bake::fighters::veyl {

using namespace posing;

inline constexpr Pose kGuard = {
    {-1, -37.5, 1, -3, 58, 0}, {-3, 16}, {17, 7, blade}, {-11, 0, 0, 0.3}, {10, 0}};

Costume costume();
Portraits portraits();

std::vector<Key> running();
Actions movement();
Actions reactions();
Actions attacks();
Actions special_moves();

}  // namespace bake::fighters::veyl
