#pragma once

#include <cstdint>

#include "fighters/core/fighter.h"

// Each of these calls an assist clone in a puff of smoke. It carries out its one order and vanishes.

namespace korvath::tavik {

enum class HandSign : std::uint8_t { first, second };

// Stands so far behind the fighter, and holds its sign for so many steps.
void call_hand_sign_clone(Fighter& fighter, double behind, HandSign sign, int steps);
// Hangs in the air and strikes once.
void call_air_attack_clone(Fighter& fighter);
// Goes through the large orb's move at the fighter's side. It deals no damage itself.
void call_partner_clone(Fighter& fighter);
// Hovers, and then flies until it meets the opponent or a wall.
void call_missile_clone(Fighter& fighter);

}  // namespace korvath::tavik
