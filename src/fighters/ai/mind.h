#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "fighters/core/fighter.h"

namespace korvath {

// What the computer has in place of keys.
enum class Request : std::uint8_t {
  // Held: at most one of these is on.
  run_left,
  run_right,
  jump,
  block,
  chakra_charge,
  jutsu_stance,
  attack,
  air_attack,

  // On until they are paid for, or until the mind is idle.
  back_dash,
  forward_dash,
  mirrow_no_jutsu,
};

enum class Plan : std::uint8_t { idle, chase, jump, block, chakra_charge, jutsu_stance, attack, air_attack };

constexpr std::string_view to_string(Plan plan) {
  return std::array{"cha_ai_state_idle",   "cha_ai_state_chase",         "cha_ai_state_jump",
                    "cha_ai_state_block",  "cha_ai_state_chakra_charge", "cha_ai_state_jutsu_stance",
                    "cha_ai_state_attack", "cha_ai_state_air_attack"}[static_cast<std::size_t>(plan)];
}

struct Mind {
  static constexpr int kStanceDelay = 24;

  Plan cha_var_state = Plan::idle;
  Flags<Request> cha_ai_act;
  int cha_attr_special_move_combo_delay_time = kStanceDelay;  // steps of stance before it may choose a move

  // A draw that has been lost is not made again until the mind has been idle or has jumped.
  bool cha_var_forward_dash = false;
  bool cha_var_back_dash = false;
  bool cha_var_mirrow_no_jutsu = false;
  bool cha_var_special_move = false;
};

// One step of the state machine. What it decides acts from the next step on.
void decide(Mind& mind, Fighter& fighter);

}  // namespace korvath
