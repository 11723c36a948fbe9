#pragma once

#include "fighters/character.h"

namespace bake::fighters::tavik {

using namespace posing;

inline constexpr Pose kGuard = {{-1, -27, 16, 4, 60, 0}, {4, 11}, {16, 1, blade}, {-18, 0, 0, 0.3}, {16, 0}};

// The orb is made, drawn back and driven home in the same way in the finisher and in the special moves.
inline constexpr Pose kCupping = {
    {2, -26, 8, 6, 70, 4}, at(-18, -25, claw), {8, 2, sign}, {-16, 0, 0, 0}, {17, 0}};
inline constexpr Pose kDrawnBack = {
    {-4, -26, -2, 6, 85, 0}, at(-31, -37, claw, -1), {19, 0, blade}, {-20, 0, 0, 0.4}, {17, -3}};
inline constexpr Pose kThrust = {
    {4, -25, 23, 3, -35, 0}, at(38, -39, palm), {-17, 8}, {-24, 0, 35}, {20, 0}, shout};

Costume costume();
Portraits portraits();

std::vector<Key> running();
Actions movement();
Actions reactions();
Actions attacks();
Actions special_moves();

}  // namespace bake::fighters::tavik
