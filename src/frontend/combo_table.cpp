#include "frontend/combo_table.h"

#include <algorithm>
#include <array>

namespace korvath {
namespace {

constexpr Combo kSharedCombos[] = {
    {.name = "Attack combo", .input = "ZZZZZZ"},
    {.name = "Block", .input = "D"},
    {.name = "Chakra charge", .input = "Y"},
    {.name = "Mirrow no Jutsu", .input = "D", .preparation = true},
};

// Special moves 4, 1, 2 and 3: the order in which they are listed.
constexpr auto kSpecialInputs = std::to_array<ByFacing<std::string_view>>({
    {.left = "RR", .right = "LL"},
    {.left = "LL", .right = "RR"},
    {.left = "DLL", .right = "DRR"},
    {.left = "DDL", .right = "DDR"},
});

struct SpecialNames {
  std::string_view character;
  std::array<std::string_view, kSpecialInputs.size()> moves;
};

constexpr SpecialNames kSpecialNames[] = {
    {"tavik", {"Charging Bullet", "Vorren", "Thoril Vorren", "Galeth: Whirlstar"}},
    {"veyl", {"Embrel: Blazorb no Jutsu", "Skarn", "Skarn Rivulen", "Qilvar"}},
    {"ilvra", {"Halvet Jutsu", "Brakka", "Brakka", "Vollen: Brakka"}},
};

}  // namespace

std::vector<Combo> combos_of_player(const GameSetup& setup) {
  const CharacterChoice& player = setup.characters.player;
  const auto* names = std::ranges::find(kSpecialNames, player.character_name, &SpecialNames::character);
  const std::optional<Facing> facing = setup.obj_var_player_character_direction;
  if (names == std::end(kSpecialNames) || player.character_mode != "default" || !facing) return {};

  std::vector<Combo> combos(std::begin(kSharedCombos), std::end(kSharedCombos));
  for (std::size_t move = 0; move < kSpecialInputs.size(); ++move) {
    combos.push_back({.name = names->moves[move],
                      .input = kSpecialInputs[move][*facing],
                      .preparation = true,
                      .release = true});
  }
  return combos;
}

}  // namespace korvath
