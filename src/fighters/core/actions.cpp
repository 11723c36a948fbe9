/*
 * Gives actions and phases their text names, from two tables that must keep the order of their
 * enums, because the value serves as the index.
 */
#include "fighters/core/actions.h"

#include <array>

#include <fmt/core.h>

namespace korvath {
namespace {

constexpr std::array<std::string_view, kPhaseCount> kPhaseNames{
    "cast", "stance", "run", "attack_start", "attack_loop", "attack_finish", "throw", "attack"};

constexpr auto kPlainNames = std::to_array<std::string_view>({
    "blinkor_no_jutsu",
    "idle",
    "run_left",
    "run_right",
    "jump",
    "jump_idle",
    "block",
    "mirrow_no_jutsu",
    "chakra_charge",
    "back_dash",
    "forward_dash",
    "jutsu_stance",
    "take_damage",
    "take_backstab_damage",
    "take_air_damage",
    "knock_back",
    "fall_down",
    "knock_down",
    "stand_up",
    "attack_combo_1",
    "attack_combo_2",
    "attack_combo_3",
    "attack_combo_4",
    "attack_combo_5",
    "attack_combo_6",
    "air_attack_combo_1",
    "victory",
    "run",
});

// A plain action added to the enum without its name here stops the build.
static_assert(kPlainNames.size() == static_cast<std::size_t>(Action::first_special));
static_assert(kActionCount <= 64, "the actions are the bits of one word");

}  // namespace

std::string_view to_string(Phase phase) {
  return kPhaseNames[static_cast<std::size_t>(phase)];
}

std::string to_string(Action action) {
  const auto index = static_cast<std::size_t>(action);
  if (index < kPlainNames.size()) return std::string(kPlainNames[index]);
  // Index 41 leaves 13 after the 28 plain names: 13 / 8 + 1 gives move 2 and 13 % 8 gives phase 5,
  // so the name is "special_move_2_attack_finish".
  const std::size_t phase = index - kPlainNames.size();
  return fmt::format("special_move_{}_{}", phase / kPhaseCount + 1, kPhaseNames[phase % kPhaseCount]);
}

}  // namespace korvath
