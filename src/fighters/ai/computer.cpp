/*
 * Acts on a fighter for the computer. think() lets decide() work with the mind, though only in a
 * versus battle while the fight is on. give_commands() then turns the requests that wants()
 * reports into commands for movement, guard and focus, and settles the dashes last.
 */
#include "fighters/ai/computer.h"

#include "core/numbers.h"
#include "fighters/ai/move_choice.h"
#include "fighters/core/commands.h"
#include "fighters/core/special_moves.h"

namespace korvath {

void Computer::call_special_move(Fighter& fighter) {
  for (int move = 1; move <= kSpecialMoveCount; ++move) {
    // Moves count from 1 but the table from 0, so move 1 is compared with element 0.
    if (fighter.cha_attr_special_move_combo == kPendingMoves[move - 1]) try_special_move(fighter, move);
  }
}

void Computer::give_commands(Fighter& fighter) {
  command_movement(fighter);
  command_guard(fighter);
  command_focus(fighter);
  pay_for_dashes(fighter);
}

void Computer::think(Fighter& fighter) {
  const Arena& arena = fighter.team.arena;
  if (arena.setup.obj_var_game_type == GameType::vs_battle && arena.match.fight_is_on())
    decide(mind, fighter);
}

void Computer::command_movement(Fighter& fighter) const {
  if (wants(Request::run_left)) commands::run(fighter, -1);
  if (wants(Request::run_right)) commands::run(fighter, 1);
  commands::lose_carried_speed(fighter);
  // With both directions wanted, both runs are commanded, right last; the fighter stands still
  // only when neither is.
  if (!wants(Request::run_left) && !wants(Request::run_right)) commands::stand_still(fighter);
  if (wants(Request::jump)) {
    commands::jump(fighter);
  } else {
    fighter.cha_act.clear(Action::jump);
  }
}

void Computer::command_guard(Fighter& fighter) const {
  if (wants(Request::block)) {
    commands::test_guard(fighter);
    commands::raise_guard(fighter);
  } else {
    commands::let_go(fighter, State::block, Action::block);
  }
  if (wants(Request::mirrow_no_jutsu)) commands::ask_to_escape(fighter);
}

void Computer::command_focus(Fighter& fighter) {
  if (wants(Request::chakra_charge)) {
    commands::charge_chakra(fighter);
  } else {
    commands::let_go(fighter, State::chakra_charge, Action::chakra_charge);
  }
  if (!wants(Request::jutsu_stance)) {
    commands::let_go(fighter, State::jutsu_stance, Action::jutsu_stance);
    // Dropping the stance refills the delay, so the countdown below starts afresh with the next
    // stance.
    mind.cha_attr_special_move_combo_delay_time = Mind::kStanceDelay;
  } else if (commands::take_jutsu_stance(fighter)) {
    count_down(mind.cha_attr_special_move_combo_delay_time);
  }
}

// The computer pays when the dash is over, and only if it then can.
void Computer::pay_for_dashes(Fighter& fighter) {
  for (const Request dash : {Request::back_dash, Request::forward_dash}) {
    if (!wants(dash) || !commands::passes_on_the_ground(fighter, fighter.team.rules.gates.move)) continue;
    // Cleared before the cost is tested, so a dash that cannot be paid for is not tried again.
    // Until the ground test passes, the request stays.
    mind.cha_ai_act.clear(dash);
    if (commands::can_pay_for_dash(fighter)) commands::pay_for_dash(fighter);
  }
}

}  // namespace korvath
