/*
 * Finds the words for a text in the language of the settings. The constructor puts both tables
 * into one map, under keys made of the language's name and the text's number. A lookup builds the
 * same kind of key from the current settings and falls back on the English one if nothing is
 * found. As the language is read at each lookup, a change of it shows at the next one without
 * rebuilding the map.
 */
#include "core/language.h"

#include <span>

#include <fmt/format.h>

namespace korvath {
namespace {

struct Translation {
  Text text;
  std::string_view words;
};

// Has an entry for every Text, and must keep it so: operator[] uses the English entry as its last
// resort and does not test whether it was found. A new Text needs a line here.
constexpr Translation kEnglish[] = {
    {Text::touch_to_start, "Touch to Start"},
    {Text::play_game, "Play Game"},
    {Text::collection, "Collection"},
    {Text::options, "Options"},
    {Text::credits, "Credits"},
    {Text::exit, "Exit"},
    {Text::survival, "Survival"},
    {Text::bluetooth_battle, "Bluetooth Battle"},
    {Text::vs_battle, "VS Battle"},
    {Text::practice, "Practice"},
    {Text::mode_select_back, "Back"},
    {Text::game_settings, "Game Settings"},
    {Text::audio_settings, "Audio Settings"},
    {Text::control_settings, "Control Settings"},
    {Text::options_back, "Back"},
    {Text::control_settings_title, "Control  Settings"},
    {Text::gamepad, "Gamepad"},
    {Text::gamepad_on, "On"},
    {Text::gamepad_off, "Off"},
    {Text::button_size, "Button size"},
    {Text::button_spacing, "Button spacing"},
    {Text::button_transparency, "Button transparency"},
    {Text::vibrate_on_touch, "Vibrate on touch"},
    {Text::vibrate_on, "On"},
    {Text::vibrate_off, "Off"},
    {Text::position, "Position"},
    {Text::control_settings_default, "Default"},
    {Text::drag_to_change_position, "Drag to change position"},
    {Text::control_settings_back, "Back"},
    {Text::create_session, "Create Session"},
    {Text::search_session, "Search Session"},
    {Text::bluetooth_battle_back, "Back"},
    {Text::create_session_title, "Create Session"},
    {Text::waiting_for_connection, "Waiting for other player connection..."},
    {Text::visibility, "Visibility"},
    {Text::leave_session, "Leave Session"},
    {Text::search_sessions_title, "Search Sessions"},
    {Text::connect, "Connect"},
    {Text::search, "Search"},
    {Text::search_sessions_back, "Back"},
    {Text::search_sessions_prev, "Prev"},
    {Text::search_sessions_next, "Next"},
    {Text::select_character, "Select Character"},
    {Text::player_1, "1P"},
    {Text::player_2, "2P"},
    {Text::computer, "COM"},
    {Text::vs, "VS"},
    {Text::character_select_next, "Next"},
    {Text::character_select_back, "Back"},
    {Text::select_stage, "Select Stage"},
    {Text::start, "Start"},
    {Text::stage_select_back, "Back"},
    {Text::select_game_mode, "Select Game Mode"},
    {Text::collection_title, "Collection"},
    {Text::options_title, "Options"},
    {Text::credits_title, "Credits"},
    {Text::paused, "Paused"},
    {Text::combo_list_title, "Combo List"},
    {Text::return_to_game, "Return to Game"},
    {Text::retry, "Retry"},
    {Text::combo_list, "Combo List"},
    {Text::return_to_character_select, "Return to Character Select"},
    {Text::return_to_main_menu, "Return to Main Menu"},
    {Text::hold, "Hold"},
    {Text::press, "Press"},
    {Text::release, "Release"},
    {Text::combo_list_prev, "Prev"},
    {Text::combo_list_next, "Next"},
    {Text::combo_list_back, "Back"},
    {Text::fight, "Fight!"},
    {Text::you_win, "You win!"},
    {Text::you_lose, "You lose!"},
    {Text::draw, "Draw"},
    {Text::hits, "Hits!"},
    {Text::audio_settings_title, "Audio Settings"},
    {Text::sound, "Sound"},
    {Text::sound_on, "On"},
    {Text::sound_off, "Off"},
    {Text::sfx_volume, "SFX volume"},
    {Text::voice_volume, "Voice volume"},
    {Text::ambient_volume, "Ambient volume"},
    {Text::audio_settings_default, "Default"},
    {Text::audio_settings_back, "Back"},
};

// May stay incomplete, as each text without a line here appears in English.
constexpr Translation kRussian[] = {
    {Text::touch_to_start, "ПРОДОЛЖИТЬ"},
    {Text::play_game, "Играть"},
    {Text::collection, "Коллекции"},
};

// "English0", "English1.0", "English2.0" and so on. Built on the stack, for texts are looked up every frame.
class TextKey {
 public:
  // Makes the keys both for filling the map and for searching it, so the two cannot differ in
  // spelling. Number 0 is the one that gets no ".0": Text::options in Russian becomes
  // "Russian3.0", Text::touch_to_start "Russian0".
  TextKey(std::string_view language, Text text) {
    const int number = static_cast<int>(text);
    fmt::format_to(fmt::appender(key_), "{}{}{}", language, number, number == 0 ? "" : ".0");
  }

  // Points into this object's buffer. A temporary TextKey lasts to the end of the full expression,
  // which is long enough for one find() or emplace(), but the view must not be kept beyond that.
  std::string_view view() const { return {key_.data(), key_.size()}; }

 private:
  fmt::memory_buffer key_;
};

}  // namespace

Language::Language(const Settings& settings) : settings_(settings) {
  const auto add = [this](std::string_view language, std::span<const Translation> translations) {
    // The map makes its own string of the key, while the words stay views of string literals,
    // which last for the whole run. If a table named a text twice, emplace() would keep the first
    // line.
    for (const auto& [text, words] : translations)
      language_map_.emplace(TextKey(language, text).view(), words);
  };
  add("English", kEnglish);
  add("Russian", kRussian);
}

std::string_view Language::operator[](Text text) const {
  auto found = language_map_.find(TextKey(settings_.language, text).view());
  // With "Russian" set, Text::options looks for "Russian3.0", misses, and gets "Options" from
  // "English3.0". A language without a table takes this way for every text.
  if (found == language_map_.end()) found = language_map_.find(TextKey("English", text).view());
  return found->second;
}

}  // namespace korvath
