/*
 * Builds the rows of the combo list: four fixed entries, then the fighter's special moves with the
 * keys that suit the way it faces.
 */
#include "frontend/combo_table.h"

#include "fighters/core/keyboard.h"
#include "fighters/roster.h"

namespace korvath {
namespace {

// Move numbers count from 1, hence the move - 1 when the name is looked up.
constexpr int kSpecialMovesAsListed[] = {4, 1, 2, 3};

std::string in_key_font(std::string_view letters) {
  constexpr std::string_view kDirections = "ads";
  constexpr std::string_view kPictures = "LRD";
  std::string input;
  // Pairs the two strings by position, so "sa" becomes "DL". A letter outside "ads" makes at()
  // throw std::out_of_range.
  for (const char letter : letters) input += kPictures.at(kDirections.find(letter));
  return input;
}

}  // namespace

std::vector<Combo> combos_of_player(const GameSetup& setup) {
  const CharacterChoice& player = setup.characters.player;
  const std::optional<Facing> facing = setup.obj_var_player_character_direction;
  // Without a facing, the special moves' letters cannot be worked out.
  if (player.character_mode != "default" || !facing) return {};

  const Character& character = find_character(player.character_name);
  std::vector<Combo> combos{
      {.obj_var_combo_name = "Attack combo", .input = "ZZZZZZ"},
      {.obj_var_combo_name = "Block", .input = "D"},
      {.obj_var_combo_name = "Chakra charge", .input = "Y"},
      {.obj_var_combo_name = "Mirrow no Jutsu", .input = "D", .obj_var_combo_preparation = true},
  };
  for (const int move : kSpecialMovesAsListed) {
    combos.push_back({.obj_var_combo_name = character.special_move_names[move - 1],
                      .input = in_key_font(special_move_letters(move, *facing)),
                      .obj_var_combo_preparation = true,
                      .obj_var_combo_release = true});
  }
  return combos;
}

}  // namespace korvath
