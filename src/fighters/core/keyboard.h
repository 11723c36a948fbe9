#pragma once

#include <string_view>

#include "core/side.h"
#include "engine/input.h"
#include "fighters/core/controller.h"

namespace korvath {

// What calls a special move, counted from 1: 'a' is left, 'd' right and 's' down.
std::string_view special_move_letters(int move, Facing facing);

// The player's controller. The keys on the screen press the same codes, so it knows nothing of touches.
class Keyboard final : public Controller {
 public:
  explicit Keyboard(const Input& input) : input_(input) {}

  bool wants_ground_attack() const override { return input_.pressed(Key::attack); }
  bool wants_air_attack() const override { return input_.pressed(Key::attack); }
  void call_special_move(Fighter& fighter) override;
  void give_commands(Fighter& fighter) override;

  int cha_attr_special_move_combo_time = 0;  // the age of the letters entered
  bool cha_var_jump = true;                  // a sideways jump key jumps once for each hold

 private:
  bool any_held(std::initializer_list<Key> keys) const;

  void scr_player_special_move_combo_control(Fighter& fighter);
  void command_runs(Fighter& fighter) const;
  void command_jumps(Fighter& fighter);
  void command_guard(Fighter& fighter) const;
  void command_focus(Fighter& fighter) const;
  void command_dashes(Fighter& fighter) const;

  const Input& input_;
};

}  // namespace korvath
