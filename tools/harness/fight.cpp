/*
 * Brings a match to a chosen moment. The constructor steps until the fight is on and the player
 * stands idle, so the other methods can act at once. The player is driven by key events and the
 * computer by writes to its fighter or its mind, and both take effect through step().
 */
#include "harness/fight.h"

#include "fighters/ai/computer.h"
#include "fighters/ai/move_choice.h"

namespace korvath {

std::vector<Key> special_move_keys(int move, Facing facing) {
  const Key away = facing == Facing::left ? Key::left : Key::right;
  const Key toward = facing == Facing::left ? Key::right : Key::left;
  // Moves count from 1: move 2 while facing left gives down, left, left.
  const std::vector<Key> keys[] = {
      {away, away}, {Key::down, away, away}, {Key::down, Key::down, away}, {toward, toward}};
  return keys[move - 1];
}

Fight::Fight(std::string_view player, std::string_view enemy, GameType type, const HeadlessOptions& options)
    : HeadlessGame(options) {
  start_match(type, player, enemy);
  step_until([this] { return match().fight_is_on() && this->player().shows(Action::idle); });
}

Mind& Fight::mind() const {
  return dynamic_cast<Computer&>(*enemy().controller).mind;
}

void Fight::place(double player_x, double enemy_x) {
  player().position.x = player_x;
  enemy().position.x = enemy_x;
  step();
}

void Fight::launch(Side side, int move) {
  if (side == Side::enemy) {
    enemy().cha_attr_special_move_combo = kPendingMoves[move - 1];
  } else {
    down(Key::stance);
    // The stance key stays down across these presses, and each of them takes a step of its own.
    for (const Key key : special_move_keys(move, player().cha_var_direction)) press(key);
    up(Key::stance);
  }
  step();
}

void Fight::attack_up_to(Side side, int stage) {
  mind().cha_ai_act.set(Request::attack, side == Side::enemy);
  const auto tap = [&] {
    if (side == Side::enemy) return;
    // Both events fall before the same step, and each step that misses the stage is followed by a
    // new tap.
    down(Key::attack);
    up(Key::attack);
  };
  tap();
  step_until([&] {
    if (fighter(side).cha_attr_attack_combo >= stage) return true;
    tap();
    return false;
  });
  mind().cha_ai_act.clear(Request::attack);
}

}  // namespace korvath
