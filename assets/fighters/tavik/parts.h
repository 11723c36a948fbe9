#pragma once

#include "fighters/character.h"

namespace bake::fighters::tavik {

using namespace posing;

inline constexpr Pose kGuard = {{-1, -29, 14, 6, 48, 0}, {9, 7}, {15, 2, blade}, {-16, 0, 0, 0.45}, {14, 0}};

// The orb is made, drawn back and driven home in the same way in the finisher and in the special moves.
inline constexpr Pose kCupping = {
    {2, -26, 8, 6, 70, 4}, {-13, 16, claw}, {7, 2, sign}, {-15, 0, 0, 0}, {16, 0}};
inline constexpr Pose kDrawnBack = {
    {-4, -27, -4, 4, 85, 0}, {-18, 5, claw, -1}, {17, 0, blade}, {-18, 0, 0, 0.4}, {15, -3}};
inline constexpr Pose kThrust = {
    {5, -26, 21, 3, -35, 0}, {22, 1, palm}, {-13, 9}, {-21, 0, 35}, {20, 0}, shout};

Costume costume();
Portraits portraits();

std::vector<Key> running();
Actions movement();
Actions reactions();
Actions attacks();
Actions special_moves();

}  // namespace bake::fighters::tavik
