#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/side.h"

namespace korvath {

enum class GameType : std::uint8_t { null, vs_battle, practice };
enum class Stage : std::uint8_t { training_field, desert_night };

constexpr std::string_view to_string(GameType type) {
  return std::array{"null", "vs_battle", "practice"}[static_cast<std::size_t>(type)];
}

constexpr std::string_view to_string(Stage stage) {
  return std::array{"training_field", "desert_night"}[static_cast<std::size_t>(stage)];
}

struct CharacterChoice {
  std::string character_name = "tavik";
  std::string character_mode = "default";

  // The select screens' numbers for the two. Name 0 is "random"; the others count along the roster.
  int name_id = 1;
  int mode_id = 0;

  // What the names of its sprites begin with, such as "spr_tavik_default".
  std::string sprite_prefix() const { return "spr_" + character_name + "_" + character_mode; }
};

// What the player chose on the menus. It lasts for the whole run.
struct GameSetup {
  GameType obj_var_game_type = GameType::null;
  BySide<CharacterChoice> characters;
  Stage obj_var_stage = Stage::training_field;
  int obj_var_stage_id = 0;

  std::optional<Facing> obj_var_player_character_direction;  // when the game was last paused
  bool obj_var_pause = false;
  bool obj_var_game_restart = false;  // the next entry of the stage room rebuilds it

  bool is_mirror_match() const {
    return characters.player.character_name == characters.enemy.character_name &&
           characters.player.character_mode == characters.enemy.character_mode;
  }
};

}  // namespace korvath
