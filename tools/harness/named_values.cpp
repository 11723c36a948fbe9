/*
 * Builds a table from names to pairs of functions that read and write the game's values as words.
 * The constructor fills it once, and get() and set() then only look up a name and call its
 * function. The functions refer to the game's own values, so each access sees the present state,
 * and the game must outlive the table.
 */
#include "harness/named_values.h"

#include <fmt/core.h>

namespace korvath {

NamedValues::NamedValues(Game& game) {
  // The room can be read but not set, as it has no setter; the world is asked again at each
  // reading.
  values_["room"] = {.get = [&game] { return to_word(game.world().room().id); }};
  add("game_debug", game.game_debug());
  add_settings(game.settings());
  add_setup(game.setup());
  add_match(game.match());
  for (const Side side : kSides) add_fighter(game, side);
  add_controllers(game);
}

void NamedValues::add_settings(Settings& settings) {
  add("language", settings.language);
  // Each key holds a pointer to its member of Settings, so the names follow the list of keys.
  for (const SettingKey& key : setting_keys()) add(key.name, settings.*key.setting);
}

void NamedValues::add_setup(GameSetup& setup) {
  add("obj_var_game_type", setup.obj_var_game_type);
  add("obj_var_stage", setup.obj_var_stage);
  add("obj_var_stage_id", setup.obj_var_stage_id);
  add("obj_var_player_character_direction", setup.obj_var_player_character_direction);
  add("obj_var_pause", setup.obj_var_pause);
  add("obj_var_game_restart", setup.obj_var_game_restart);
  for (const Side side : kSides) {
    // For the player this gives names such as "obj_var_player_character_name".
    const std::string prefix = fmt::format("obj_var_{}_", to_string(side));
    CharacterChoice& choice = setup.characters[side];
    add(prefix + "character_name", choice.character_name);
    add(prefix + "character_mode", choice.character_mode);
    add(prefix + "name_id", choice.name_id);
    add(prefix + "mode_id", choice.mode_id);
  }
}

void NamedValues::add_match(MatchState& match) {
  add("game_state", match.game_state);
  add("game_winner", match.game_winner);
  add("special_move", match.special_move);
  add("obj_attr_stage_special_move_front_background_alpha", match.flash.alpha);
  for (const Side side : kSides) {
    const std::string prefix = fmt::format("{}_", to_string(side));
    SideState& state = match.sides[side];
    add(prefix + "special_move", state.special_move);
    add(prefix + "combo_counter", state.combo_counter);
    add(prefix + "combo_counter_time", state.combo_counter_time);
    add_meter(side, "health", state.health);
    add_meter(side, "chakra", state.chakra);
    add_meter(side, "stamina", state.stamina);
  }
}

// The player's health, for example, becomes "cha_attr_player_health",
// "cha_attr_player_temp_health", "cha_attr_player_max_health" and
// "cha_attr_player_temp_health_drop_time". Each is a separate value: setting one does not adjust
// the others.
void NamedValues::add_meter(Side side, std::string_view name, Meter& meter) {
  const std::string_view owner = to_string(side);
  add(fmt::format("cha_attr_{}_{}", owner, name), meter.value);
  add(fmt::format("cha_attr_{}_temp_{}", owner, name), meter.temp);
  add(fmt::format("cha_attr_{}_max_{}", owner, name), meter.max);
  add(fmt::format("cha_attr_{}_temp_{}_drop_time", owner, name), meter.drop_time);
}

std::string NamedValues::get(std::string_view name) const {
  return access(name).get();
}

void NamedValues::set(std::string_view name, std::string_view text) const {
  const Access& value = access(name);
  // An empty function marks a value that can only be read; calling it would throw
  // std::bad_function_call instead of a ScriptError.
  if (!value.set) throw ScriptError(fmt::format("{} cannot be set", name));
  value.set(text);
}

const NamedValues::Access& NamedValues::access(std::string_view name) const {
  // The map's transparent comparison finds a string_view without making a string of it.
  const auto found = values_.find(name);
  if (found == values_.end()) throw ScriptError(fmt::format("unknown name {}", name));
  return found->second;
}

}  // namespace korvath
