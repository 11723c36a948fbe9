#pragma once

#include "fighters/character.h"

namespace bake::fighters::ilvra {

using namespace posing;

inline constexpr Pose kGuard = {{-1, -29.5, 7, 10, 52, 2}, {6, 10}, {11, 1}, {-16, 0, 0, 0.4}, {14, 0}};

Costume costume();
Portraits portraits();

std::vector<Key> running();
Actions movement();
Actions reactions();
Actions attacks();
Actions special_moves();

}  // namespace bake::fighters::ilvra
