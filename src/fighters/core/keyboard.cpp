/*
 * Turns the player's keys into commands for a fighter. Directions pressed in the jutsu stance are
 * gathered as letters, and letting go of the stance compares them with each move's input. The
 * other keys are read every step and passed to the shared commands, which decide whether the
 * fighter may obey. The only memory kept here is the age of the letters and whether a sideways
 * jump key may jump again.
 */
#include "fighters/core/keyboard.h"

#include "fighters/core/commands.h"
#include "fighters/core/special_moves.h"

namespace korvath {
namespace {

constexpr int kAgeOfNewLetter = 25;
constexpr int kAgeThatForgets = 60;
constexpr std::size_t kMostLetters = 8;  // longer than any move's, so that mashing cannot grow it for ever

constexpr std::pair<Key, char> kLetters[] = {
    {Key::left, 'a'}, {Key::right, 'd'}, {Key::up, 'w'}, {Key::down, 's'}};

// The same for every character: away twice; down, away twice; down twice, away; toward twice.
constexpr std::array<ByFacing<std::string_view>, kSpecialMoveCount> kInputs{
    {{"aa", "dd"}, {"saa", "sdd"}, {"ssa", "ssd"}, {"dd", "aa"}}};

struct SidewaysKey {
  Key key;
  int direction;
};

}  // namespace

std::string_view special_move_letters(int move, Facing facing) {
  // Moves count from 1, so 0 or anything above kSpecialMoveCount would read outside the table.
  return kInputs[move - 1][facing];
}

bool Keyboard::any_held(std::initializer_list<Key> keys) const {
  return std::ranges::any_of(keys, [this](Key key) { return input_.held(key); });
}

void Keyboard::call_special_move(Fighter& fighter) {
  scr_player_special_move_combo_control(fighter);
  if (input_.held(Key::stance)) return;
  for (int move = 1; move <= kSpecialMoveCount; ++move) {
    const std::string_view letters = special_move_letters(move, fighter.cha_var_direction);
    // The whole string has to match, so \"saa\" does not also call the move for \"aa\", and one
    // letter too many calls nothing.
    if (fighter.cha_attr_special_move_combo == letters) try_special_move(fighter, move);
  }
}

// Collects the directions that are pressed during the jutsu stance, and forgets them after a while.
void Keyboard::scr_player_special_move_combo_control(Fighter& fighter) {
  std::string& letters = fighter.cha_attr_special_move_combo;
  if (input_.held(Key::stance) && commands::passes_on_the_ground(fighter, kBusy | State::special_move)) {
    for (const auto& [key, letter] : kLetters) {
      if (!input_.pressed(key)) continue;
      // A letter beyond the eighth is dropped, but the press still renews the age. Keys pressed in
      // the same step are added in the order of the table.
      if (letters.size() < kMostLetters) letters += letter;
      cha_attr_special_move_combo_time = kAgeOfNewLetter;
    }
  }
  // A press sets the age to 25 and this makes it 26 in the same step, so the letters last 34 more
  // steps unless another press renews them. The age grows outside the stance too.
  if (++cha_attr_special_move_combo_time >= kAgeThatForgets) {
    cha_attr_special_move_combo_time = 0;
    letters.clear();
  }
}

void Keyboard::give_commands(Fighter& fighter) {
  command_runs(fighter);
  command_jumps(fighter);
  command_guard(fighter);
  command_focus(fighter);
  command_dashes(fighter);
}

void Keyboard::command_runs(Fighter& fighter) const {
  if (input_.held(Key::left)) commands::run(fighter, -1);
  if (input_.held(Key::right)) commands::run(fighter, 1);
  commands::lose_carried_speed(fighter);
  // The sideways jump keys count as well, because command_jumps() makes the fighter run with them.
  if (!any_held({Key::left, Key::right, Key::jump_left, Key::jump_right})) commands::stand_still(fighter);
}

void Keyboard::command_jumps(Fighter& fighter) {
  if (!any_held({Key::down, Key::charge, Key::stance})) {
    if (input_.pressed(Key::up)) commands::jump(fighter);
    for (const auto [key, direction] : {SidewaysKey{Key::jump_left, -1}, SidewaysKey{Key::jump_right, 1}}) {
      if (!input_.held(key)) continue;
      // The jump is used up only when it succeeds, so a key held too early keeps trying until the
      // fighter can jump.
      if (cha_var_jump && commands::jump(fighter)) cha_var_jump = false;
      commands::run(fighter, direction);
    }
  }
  // This stands outside the test above, so that letting go is noticed even while down, charge or
  // stance is held.
  if (!any_held({Key::jump_left, Key::jump_right})) cha_var_jump = true;
}

void Keyboard::command_guard(Fighter& fighter) const {
  if (!input_.held(Key::down)) {
    commands::let_go(fighter, State::block, Action::block);
    return;
  }
  commands::test_guard(fighter);
  // Raising the guard drops an earlier request to escape. The stance key is read afterwards, so
  // its request in this same step survives.
  if (!input_.held(Key::up) && commands::raise_guard(fighter)) fighter.cha_act.clear(Action::mirrow_no_jutsu);
  if (input_.held(Key::stance)) commands::ask_to_escape(fighter);
}

void Keyboard::command_focus(Fighter& fighter) const {
  const bool up = input_.held(Key::up);
  if (!input_.held(Key::charge)) {
    commands::let_go(fighter, State::chakra_charge, Action::chakra_charge);
  } else if (!up) {
    commands::charge_chakra(fighter);
  }
  if (!input_.held(Key::stance)) {
    commands::let_go(fighter, State::jutsu_stance, Action::jutsu_stance);
  } else if (!up && commands::take_jutsu_stance(fighter)) {
    fighter.cha_state.clear(State::chakra_charge);
  }
}

// The player pays as the dash begins.
void Keyboard::command_dashes(Fighter& fighter) const {
  const States gate = fighter.team.rules.gates.move | State::special_move;
  for (const auto [key, direction] : {SidewaysKey{Key::dash_left, -1}, SidewaysKey{Key::dash_right, 1}}) {
    if (!input_.pressed(key) || any_held({Key::up, Key::down, Key::jump_left, Key::jump_right})) continue;
    // Payment is checked before the dash starts, so one that cannot be paid for neither begins nor
    // costs anything.
    if (!commands::passes_on_the_ground(fighter, gate) || !commands::can_pay_for_dash(fighter)) continue;
    commands::start_dash(fighter, direction);
    commands::pay_for_dash(fighter);
  }
}

}  // namespace korvath
