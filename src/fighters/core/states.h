#pragma once

#include <cstdint>

#include "fighters/core/flags.h"

namespace korvath {

// What is the matter with a fighter. Several hold at once, and each step turns them into actions.
enum class State : std::uint8_t {
  // Neither of these two holds in the step after a jump begins.
  on_the_ground,
  in_the_air,

  blinkor_no_jutsu,  // the entrance
  block,
  mirrow_no_jutsu,  // the escape has been asked for
  chakra_charge,
  jutsu_stance,
  dash,
  take_damage,
  knock_down,
  stand_up,
  attack_combo,
  air_attack_combo,
  special_move,
  defeat,
  victory,
};

using States = Flags<State>;

inline constexpr States kDown{State::knock_down, State::stand_up};
inline constexpr States kReeling = kDown | State::take_damage;
// Something other than its own will moves the fighter.
inline constexpr States kCarried = kReeling | State::dash;
inline constexpr States kBusy = kCarried | State::attack_combo | State::air_attack_combo;

}  // namespace korvath
