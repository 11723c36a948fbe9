/*
 * Numbers the rooms and finds a room's name by using that number as an index into a table.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace korvath {

// The values count up from 0, so a room that is added or moved here needs the same change in
// kRoomNames.
enum class RoomId : std::uint8_t {
  rm_initialization,
  rm_intro,
  rm_start_menu,
  rm_main_menu,
  rm_game_mode_select,
  rm_character_select,
  rm_stage_select,
  rm_stage,
  rm_pause_menu,
  rm_combo_list,
  rm_audio_settings,
  rm_bluetooth_battle,
  rm_bluetooth_client_lobby,
  rm_bluetooth_server_lobby,
  rm_control_settings,
  rm_control_settings_gamepad,
  rm_credits,
  rm_options,
};

// In the order of the enumerators.
inline constexpr auto kRoomNames = std::to_array<std::string_view>({
    "rm_initialization",
    "rm_intro",
    "rm_start_menu",
    "rm_main_menu",
    "rm_game_mode_select",
    "rm_character_select",
    "rm_stage_select",
    "rm_stage",
    "rm_pause_menu",
    "rm_combo_list",
    "rm_audio_settings",
    "rm_bluetooth_battle",
    "rm_bluetooth_client_lobby",
    "rm_bluetooth_server_lobby",
    "rm_control_settings",
    "rm_control_settings_gamepad",
    "rm_credits",
    "rm_options",
});

// rm_stage has the value 7 and finds element 7, "rm_stage". The index is not checked, so the
// argument must be one of the enumerators.
constexpr std::string_view to_string(RoomId room) {
  return kRoomNames[static_cast<std::size_t>(room)];
}

}  // namespace korvath
