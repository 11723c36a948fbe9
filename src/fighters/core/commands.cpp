/*
 * Turns the orders of a controller into changes of a fighter's states, actions and speeds. Most
 * commands first test a gate, a set of states that forbids them, taken from the rules of the
 * fighter's side; a refused command leaves the fighter as it was. Choosing an action replaces the
 * other commanded ones, so that two of them do not run at once. Nothing here moves the fighter:
 * the speeds are only stored.
 */
#include "fighters/core/commands.h"

#include "fighters/core/escape.h"

namespace korvath::commands {
namespace {

constexpr int kRunDecay = 2;

// The actions that commands choose among.
constexpr Actions kCommanded =
    Actions::between(Action::idle, Action::block) | Action::chakra_charge | Action::jutsu_stance;

const CommandGates& gates(const Fighter& fighter) {
  return fighter.team.rules.gates;
}

bool faces_special_move(const Fighter& fighter) {
  return fighter.cha_var_enemy().cha_state.has(State::special_move);
}

bool has_stamina(const Fighter& fighter) {
  return is_above(fighter.team.state.stamina.value, 0);
}

// Shared by the chakra charge and the jutsu stance, which differ only in the state and action they
// set and obey the same gate.
bool focus(Fighter& fighter, State state, Action action) {
  if (!passes_on_the_ground(fighter, gates(fighter).focus)) return false;
  fighter.cha_state.set(state);
  fighter.cha_act.choose(action, kCommanded);
  return true;
}

}  // namespace

bool passes(const Fighter& fighter, States gate) {
  return fighter.team.arena.match.fight_is_on() && fighter.cha_state.none(gate);
}

bool passes_on_the_ground(const Fighter& fighter, States gate) {
  return fighter.grounded() && passes(fighter, gate);
}

void run(Fighter& fighter, int direction) {
  if (!passes(fighter, gates(fighter).move)) return;
  if (fighter.grounded()) {
    // A reference, so the build-up is kept on the fighter from step to step. It has no sign: a
    // fighter that turns round at 12 runs at full speed the other way at once.
    int& built_up = fighter.cha_attr_x_speed_acceleration;
    built_up = std::min(built_up + 1, fighter.cha_attr_x_speed_max_acceleration);
    fighter.cha_attr_x_speed = built_up * direction;
    fighter.cha_act.choose(direction < 0 ? Action::run_left : Action::run_right, kCommanded);
  } else if (fighter.airborne()) {
    // Steering has a fixed speed and leaves the build-up of the run alone.
    fighter.cha_attr_x_speed = fighter.cha_attr_xy_speed_acceleration * direction;
  }
}

void lose_carried_speed(Fighter& fighter) {
  if (fighter.cha_state.any(kCarried)) fighter.cha_attr_x_speed = 0;
}

// A busy fighter is left alone, as its speed may belong to a dash or a blow.
void stand_still(Fighter& fighter) {
  if (fighter.cha_state.any(kBusy)) return;
  fighter.cha_attr_x_speed = 0;
  // The speed drops to 0 at once but the build-up fades by 2 a step. After three steps of
  // standing, a build-up of 12 is down to 6, and a new run starts at 7.
  fighter.cha_attr_x_speed_acceleration = std::max(fighter.cha_attr_x_speed_acceleration - kRunDecay, 0);
  if (fighter.grounded()) fighter.cha_act.choose(Action::idle, kCommanded);
}

bool jump(Fighter& fighter) {
  if (!passes_on_the_ground(fighter, gates(fighter).move)) return false;
  // Negative speeds go up. Clearing the ground state below also makes a second call fail its gate.
  fighter.cha_attr_y_speed = fighter.cha_attr_y_speed_acceleration;
  fighter.cha_state.clear(State::on_the_ground);
  fighter.cha_act.choose(Action::jump, kCommanded);
  return true;
}

bool charge_chakra(Fighter& fighter) {
  return focus(fighter, State::chakra_charge, Action::chakra_charge);
}

bool take_jutsu_stance(Fighter& fighter) {
  return focus(fighter, State::jutsu_stance, Action::jutsu_stance);
}

void test_guard(Fighter& fighter) {
  if (!passes_on_the_ground(fighter, gates(fighter).block)) return;
  if (!has_stamina(fighter) || faces_special_move(fighter)) let_go(fighter, State::block, Action::block);
}

// Also returns true when only the pose is taken, so the result does not prove that the fighter is
// guarded.
bool raise_guard(Fighter& fighter) {
  if (!passes_on_the_ground(fighter, gates(fighter).block) || !has_stamina(fighter)) return false;
  // Against a special move the pose shows, but guards nothing.
  if (!faces_special_move(fighter)) fighter.cha_state.choose(State::block, State::take_damage);
  fighter.cha_act.choose(Action::block, kCommanded);
  return true;
}

// Counts only while a hit is still being taken. With no chakra left, an escape asked for earlier
// is withdrawn; with some, but less than the cost, nothing changes and the earlier request stands.
// The cost is tested here but not taken.
void ask_to_escape(Fighter& fighter) {
  if (!passes_on_the_ground(fighter, gates(fighter).escape)) return;
  if (fighter.cha_attr_take_damage_time <= 0 || faces_special_move(fighter)) return;
  const double chakra = fighter.team.state.chakra.value;
  if (at_most(chakra, 0)) let_go(fighter, State::mirrow_no_jutsu, Action::mirrow_no_jutsu);
  if (is_below(chakra, kEscapeCost)) return;
  fighter.cha_state.choose(State::mirrow_no_jutsu, State::take_damage);
  fighter.cha_act.clear(kCommanded | Action::mirrow_no_jutsu);
}

void let_go(Fighter& fighter, State state, Action action) {
  fighter.cha_state.clear(state);
  fighter.cha_act.clear(action);
}

bool can_pay_for_dash(const Fighter& fighter) {
  return at_least(fighter.team.state.stamina.value, kDashCost);
}

// Does not test the stamina itself, so can_pay_for_dash has to be asked first. A full meter of
// 1200 pays for three dashes in a row.
void pay_for_dash(Fighter& fighter) {
  fighter.team.state.stamina.change_by(-kDashCost);
}

// Tests neither gate nor stamina; the caller must have done both. A dash is forward when it goes
// the way the fighter faces: direction -1 is forward for one facing left and back for one facing
// right.
void start_dash(Fighter& fighter, int direction) {
  const Action dash =
      direction == fighter.cha_var_direction_finding() ? Action::forward_dash : Action::back_dash;
  fighter.cha_state.choose(State::dash, {State::chakra_charge, State::jutsu_stance});
  fighter.cha_act.choose(dash, (kCommanded - Action::jutsu_stance) | kDashes);
}

}  // namespace korvath::commands
