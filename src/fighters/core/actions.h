#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "fighters/core/flags.h"

namespace korvath {

// The phases of a special move, in their order. `attack` is the only phase of some move objects.
enum class Phase : std::uint8_t {
  cast,
  stance,
  run,
  attack_start,
  attack_loop,
  attack_finish,
  throwing,
  attack
};

inline constexpr int kPhaseCount = 8;
inline constexpr int kSpecialMoveCount = 4;

// What a fighter does. Animations are named after the action that plays them.
enum class Action : std::uint8_t {
  blinkor_no_jutsu,
  idle,
  run_left,
  run_right,
  jump,
  jump_idle,
  block,
  mirrow_no_jutsu,
  chakra_charge,
  back_dash,
  forward_dash,
  jutsu_stance,
  take_damage,
  take_backstab_damage,
  take_air_damage,
  knock_back,
  fall_down,
  knock_down,
  stand_up,
  attack_combo_1,
  attack_combo_2,
  attack_combo_3,
  attack_combo_4,
  attack_combo_5,
  attack_combo_6,
  air_attack_combo_1,
  victory,

  run,            // only an animation: that of run_left and run_right
  first_special,  // the phases of the special moves follow; see special()
};

inline constexpr int kActionCount = static_cast<int>(Action::first_special) + kSpecialMoveCount * kPhaseCount;

// Moves count from 1.
constexpr Action special(int move, Phase phase) {
  return static_cast<Action>(static_cast<int>(Action::first_special) + (move - 1) * kPhaseCount +
                             static_cast<int>(phase));
}

// Stages count from 1.
constexpr Action combo_stage(int stage) {
  return static_cast<Action>(static_cast<int>(Action::attack_combo_1) + stage - 1);
}

using Actions = Flags<Action>;

inline constexpr Actions kPlainActions = Actions::between(Action::blinkor_no_jutsu, Action::victory);
inline constexpr Actions kHits = Actions::between(Action::take_damage, Action::take_air_damage);
inline constexpr Actions kDowns = Actions::between(Action::knock_back, Action::knock_down);
inline constexpr Actions kCombos = Actions::between(Action::attack_combo_1, Action::attack_combo_6);
inline constexpr Actions kSpecials =
    Actions::between(Action::first_special, special(kSpecialMoveCount, Phase::attack));
inline constexpr Actions kDashes{Action::back_dash, Action::forward_dash};
inline constexpr Actions kRunning{Action::run, special(1, Phase::run), special(2, Phase::run),
                                  special(3, Phase::run), special(4, Phase::run)};

std::string_view to_string(Phase phase);
std::string to_string(Action action);

}  // namespace korvath
