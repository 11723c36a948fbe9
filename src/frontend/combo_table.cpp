#include "frontend/combo_table.h"

#include "fighters/roster.h"

namespace korvath {
namespace {

constexpr Combo kSharedCombos[] = {
    {.obj_var_combo_name = "Attack combo", .input = "ZZZZZZ"},
    {.obj_var_combo_name = "Block", .input = "D"},
    {.obj_var_combo_name = "Chakra charge", .input = "Y"},
    {.obj_var_combo_name = "Mirrow no Jutsu", .input = "D", .obj_var_combo_preparation = true},
};

struct SpecialInput {
  int move;  // counted from 1
  ByFacing<std::string_view> keys;
};

// In the order in which they are listed.
constexpr SpecialInput kSpecialInputs[] = {
    {4, {.left = "RR", .right = "LL"}},
    {1, {.left = "LL", .right = "RR"}},
    {2, {.left = "DLL", .right = "DRR"}},
    {3, {.left = "DDL", .right = "DDR"}},
};

}  // namespace

std::vector<Combo> combos_of_player(const GameSetup& setup) {
  const CharacterChoice& player = setup.characters.player;
  const std::optional<Facing> facing = setup.obj_var_player_character_direction;
  if (player.character_mode != "default" || !facing) return {};

  const Character& character = find_character(player.character_name);
  std::vector<Combo> combos(std::begin(kSharedCombos), std::end(kSharedCombos));
  for (const auto& [move, keys] : kSpecialInputs) {
    combos.push_back({.obj_var_combo_name = character.special_move_names[move - 1],
                      .input = keys[*facing],
                      .obj_var_combo_preparation = true,
                      .obj_var_combo_release = true});
  }
  return combos;
}

}  // namespace korvath
