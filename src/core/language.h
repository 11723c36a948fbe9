/*
 * Declares the numbered texts of the game and the lookup that turns a number into words. Callers
 * name a Text and pass it to Language, which joins its number to the name of the current language
 * to find the entry. The words come back as a view, so a lookup copies no text.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "core/settings.h"

namespace korvath {

// The numbers of the texts. A word that several screens show has a number for each of them.
enum class Text : std::uint8_t {
  // The one number whose key has no ".0" behind it, so a text moved to or from 0 changes the form
  // of its key.
  touch_to_start = 0,
  play_game = 1,
  collection = 2,
  options = 3,
  credits = 4,
  exit = 5,
  survival = 6,
  bluetooth_battle = 7,
  vs_battle = 8,
  practice = 9,
  // Shares the word "Back" with options_back and others, yet each has its own entry and can be
  // translated apart.
  mode_select_back = 10,
  game_settings = 11,
  audio_settings = 12,
  control_settings = 13,
  options_back = 14,
  control_settings_title = 15,
  gamepad = 16,
  gamepad_on = 17,
  gamepad_off = 18,
  button_size = 19,
  button_spacing = 20,
  button_transparency = 21,
  vibrate_on_touch = 22,
  vibrate_on = 23,
  vibrate_off = 24,
  position = 25,
  control_settings_default = 26,
  drag_to_change_position = 27,
  control_settings_back = 28,
  create_session = 29,
  search_session = 30,
  bluetooth_battle_back = 31,
  create_session_title = 32,
  waiting_for_connection = 33,
  visibility = 34,
  leave_session = 35,
  search_sessions_title = 36,
  connect = 37,
  search = 38,
  search_sessions_back = 39,
  search_sessions_prev = 40,
  search_sessions_next = 41,
  select_character = 42,
  player_1 = 43,
  player_2 = 44,
  computer = 45,
  vs = 46,
  character_select_next = 47,
  character_select_back = 48,
  select_stage = 49,
  start = 50,
  stage_select_back = 51,
  select_game_mode = 52,
  collection_title = 53,
  options_title = 54,
  credits_title = 55,
  paused = 56,
  combo_list_title = 57,
  return_to_game = 58,
  retry = 59,
  combo_list = 60,
  return_to_character_select = 61,
  return_to_main_menu = 62,
  hold = 63,
  press = 64,
  release = 65,
  combo_list_prev = 66,
  combo_list_next = 67,
  combo_list_back = 68,
  fight = 69,
  you_win = 70,
  you_lose = 71,
  draw = 72,
  hits = 73,
  audio_settings_title = 74,
  sound = 75,
  sound_on = 76,
  sound_off = 77,
  sfx_volume = 78,
  voice_volume = 79,
  ambient_volume = 80,
  audio_settings_default = 81,
  audio_settings_back = 82,
};

class Language {
 public:
  explicit Language(const Settings& settings);

  // In the language of the settings, or in English if that language lacks it.
  std::string_view operator[](Text text) const;

 private:
  // Held by reference and read at each lookup, so the settings have to outlive this object.
  const Settings& settings_;
  // The transparent std::less<> lets find() take a string_view, which spares building a
  // std::string for each lookup.
  std::map<std::string, std::string_view, std::less<>> language_map_;
};

}  // namespace korvath
