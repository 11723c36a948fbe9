/*
 * Turns the states that hold on a fighter into actions, in one pass over a table. Each row whose
 * state still holds runs its hook, picks its actions and then ends the states it overrides. The
 * rows work on the same fighter from top to bottom, so their order is their priority: a state
 * ended by an earlier row is skipped further down, and a later row can clear an action picked
 * above.
 */
#include "fighters/core/state_blocks.h"

namespace korvath {
namespace {

using enum Action;

// What a fighter does of its own accord, and so what most states put an end to.
constexpr Actions kAtEase = Actions::between(blinkor_no_jutsu, chakra_charge) | jutsu_stance | victory;
constexpr States kFocusing{State::chakra_charge, State::jutsu_stance};

void choose_entrance_action(Fighter& fighter) {
  if (fighter.airborne()) fighter.cha_act.choose(blinkor_no_jutsu, kPlainActions);
  if (fighter.grounded()) fighter.cha_act.choose(idle, kPlainActions);
}

void reset_combo(Fighter& fighter) {
  fighter.cha_attr_attack_combo = 0;
}

void forget_special_move(Fighter& fighter) {
  fighter.cha_var_spawn = false;
  fighter.cha_attr_special_move_combo.clear();
}

// Upward speed is negative. Thrown up at -5, a fighter gets knock_back; falling straight at 4, it
// gets fall_down; falling at 4 with an x speed of 3, it fits no case and keeps its action. On the
// ground, knock_down waits until both speeds are zero.
void choose_down_action(Fighter& fighter) {
  const bool straight = fighter.cha_attr_x_speed == 0;
  if (fighter.airborne() && fighter.cha_attr_y_speed <= 0) {
    fighter.cha_act.choose(knock_back, kPlainActions);
  } else if (fighter.airborne() && straight) {
    fighter.cha_act.choose(fall_down, kPlainActions);
  } else if (fighter.grounded() && straight && fighter.cha_attr_y_speed == 0) {
    fighter.cha_act.choose(knock_down, kPlainActions);
  }
  forget_special_move(fighter);
}

struct StateBlock {
  State state;
  Actions sets;
  Actions clears;
  // Within one pass this stops only rows further down. take_damage ends dash, whose row has
  // already acted, but it ends attack_combo before that row is read.
  States ends;
  Hook also = nullptr;
};

// A block that sets nothing leaves in place the action that keeps its state going.
constexpr StateBlock kStateBlocks[] = {
    {.state = State::blinkor_no_jutsu, .also = choose_entrance_action},
    {.state = State::block, .sets = block, .clears = kPlainActions - kCombos, .ends = State::chakra_charge},
    {.state = State::mirrow_no_jutsu, .sets = mirrow_no_jutsu, .clears = kPlainActions, .also = reset_combo},
    {.state = State::chakra_charge, .sets = chakra_charge, .clears = kAtEase | stand_up | air_attack_combo_1},
    {.state = State::jutsu_stance,
     .sets = jutsu_stance,
     .clears = kAtEase | stand_up | air_attack_combo_1,
     .ends = State::chakra_charge},
    {.state = State::dash, .clears = kAtEase | kCombos | air_attack_combo_1, .ends = kFocusing},
    {.state = State::take_damage,
     .clears = (kPlainActions - mirrow_no_jutsu - kHits - kDowns) | kSpecials,
     .ends = kFocusing | State::dash | State::attack_combo | State::special_move,
     .also = forget_special_move},
    {.state = State::knock_down,
     .clears = kSpecials | mirrow_no_jutsu,
     .ends = kFocusing | State::mirrow_no_jutsu | State::dash | State::special_move | State::victory,
     .also = choose_down_action},
    {.state = State::stand_up,
     .sets = stand_up,
     .clears = kPlainActions,
     .ends = kFocusing | State::dash | State::victory,
     .also = forget_special_move},
    {.state = State::attack_combo, .clears = kAtEase | kDashes | air_attack_combo_1, .ends = kFocusing},
    {.state = State::air_attack_combo, .clears = kAtEase | kDashes | kCombos, .ends = kFocusing},
    {.state = State::special_move, .clears = kPlainActions - kHits - kDowns, .ends = kFocusing | State::dash},
    {.state = State::defeat, .clears = kPlainActions - kDowns, .ends = kFocusing},
    {.state = State::victory, .sets = victory, .clears = kPlainActions, .ends = kFocusing | State::defeat},
};

}  // namespace

void derive_actions_from_states(Fighter& fighter) {
  for (const StateBlock& row : kStateBlocks) {
    if (!fighter.cha_state.has(row.state)) continue;
    // The hook goes first, so an action that it picks must not be among the row's own clears.
    if (row.also) row.also(fighter);
    fighter.cha_act.choose(row.sets, row.clears);
    fighter.cha_state.clear(row.ends);
  }
  // Tested after the table, so a special move that a row has just ended counts as over. The cancel
  // mark still lasts until the damage time has run out.
  if (!fighter.cha_state.has(State::special_move) && fighter.cha_attr_take_damage_time <= 0) {
    fighter.cha_var_cancel_special_move = false;
  }
}

}  // namespace korvath
