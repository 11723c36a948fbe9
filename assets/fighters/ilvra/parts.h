#pragma once

#include "fighters/character.h"

namespace bake::fighters::ilvra {

using namespace posing;

inline constexpr Pose kGuard = {{-1, -31, 7, 10, 42, 0}, {10, 7}, {12, 3}, {-14, 0, 14, 0.6}, {12, 0}};

Costume costume();
Portraits portraits();

std::vector<Key> running();
Actions movement();
Actions reactions();
Actions attacks();
Actions special_moves();

}  // namespace bake::fighters::ilvra
