#pragma once

#include "fighters/core/fighter.h"

// What a controller can tell its fighter to do. A command tests the gate that the fighter's side has for
// it; only for a dash, which the sides pay for at different times, is that left to the controller.
namespace korvath::commands {

inline constexpr double kDashCost = 400;

// The fight is on, and none of the gate's states holds.
bool passes(const Fighter& fighter, States gate);
bool passes_on_the_ground(const Fighter& fighter, States gate);

// `direction` is -1 or 1. It runs on the ground and steers in the air.
void run(Fighter& fighter, int direction);
// Keeps a speed from outliving the dash or the blow that gave it.
void lose_carried_speed(Fighter& fighter);
void stand_still(Fighter& fighter);
// These three tell whether the fighter obeyed.
bool jump(Fighter& fighter);
bool charge_chakra(Fighter& fighter);
bool take_jutsu_stance(Fighter& fighter);

// Drops a guard that has no stamina left, or that faces a special move.
void test_guard(Fighter& fighter);
bool raise_guard(Fighter& fighter);
void ask_to_escape(Fighter& fighter);
// For a command that is no longer given.
void let_go(Fighter& fighter, State state, Action action);

bool can_pay_for_dash(const Fighter& fighter);
void pay_for_dash(Fighter& fighter);
void start_dash(Fighter& fighter, int direction);

}  // namespace korvath::commands
