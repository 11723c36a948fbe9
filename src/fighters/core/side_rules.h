#pragma once

#include "core/side.h"
#include "engine/color.h"
#include "fighters/core/states.h"

namespace korvath {

// The states in which a command is refused.
struct CommandGates {
  States move;  // running and jumping
  States block;
  States escape;
  States focus;  // the chakra charge and the jutsu stance
  States special_move;
};

struct DebugColors {
  Color fighter;
  Color clone;
};

// Everything in which the two sides' fighters differ, whatever their character.
struct SideRules {
  Facing first_facing;
  CommandGates gates;
  bool stopped_by_roofs;
  // Otherwise only walls stop it while its own special move holds the target frozen.
  bool hemmed_in_by_frozen_target;
  // Otherwise they stay where the stance left them while they fade.
  bool jutsu_auras_follow_fighter;
  bool clones_mind_the_log;
  int clone_hit_combo_time;
  DebugColors debug_colors;
};

inline constexpr BySide<SideRules> kSideRules{
    .player = {.first_facing = Facing::left,
               .gates = {.move = kBusy | State::victory,
                         .block = (kBusy - State::take_damage - State::attack_combo) | State::victory,
                         .escape = (kBusy - State::take_damage) | State::victory,
                         .focus = (kBusy - State::dash) | State::victory,
                         .special_move = kBusy | State::special_move | State::defeat | State::victory},
               .stopped_by_roofs = true,
               .hemmed_in_by_frozen_target = true,
               .jutsu_auras_follow_fighter = true,
               .clones_mind_the_log = true,
               .clone_hit_combo_time = 120,
               .debug_colors = {.fighter = {0, 255, 0}, .clone = {255, 255, 0}}},
    .enemy = {.first_facing = Facing::right,
              .gates = {.move = kBusy,
                        .block = kBusy - State::take_damage,
                        .escape = kBusy - State::take_damage,
                        .focus = kBusy,
                        .special_move = kBusy | State::special_move},
              .stopped_by_roofs = false,
              .hemmed_in_by_frozen_target = false,
              .jutsu_auras_follow_fighter = false,
              .clones_mind_the_log = false,
              .clone_hit_combo_time = 60,
              .debug_colors = {.fighter = {255, 0, 0}, .clone = {0, 255, 255}}},
};

}  // namespace korvath
