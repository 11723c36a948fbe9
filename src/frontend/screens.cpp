/*
 * Finds the builder for a room in a single table and lets it fill the room. A new screen needs a
 * function with the same signature and a row in that table.
 */
#include "frontend/screens.h"

#include "frontend/builders.h"
#include "frontend/widgets/look.h"

namespace korvath {
namespace {

struct Screen {
  RoomId room;
  void (*build)(const ScreenContext&);
};

constexpr Screen kScreens[] = {
    {RoomId::rm_start_menu, build_title_screen},
    {RoomId::rm_main_menu, build_main_menu},
    {RoomId::rm_game_mode_select, build_game_mode_select},
    {RoomId::rm_character_select, build_character_select},
    {RoomId::rm_stage_select, build_stage_select},
    {RoomId::rm_pause_menu, build_pause_menu},
    {RoomId::rm_combo_list, build_combo_list},
    {RoomId::rm_options, build_options},
    {RoomId::rm_audio_settings, build_audio_settings},
    {RoomId::rm_control_settings, build_control_settings},
    {RoomId::rm_control_settings_gamepad, build_key_positions},
    {RoomId::rm_bluetooth_battle, build_bluetooth_battle},
    {RoomId::rm_bluetooth_server_lobby, build_bluetooth_server_lobby},
    {RoomId::rm_bluetooth_client_lobby, build_bluetooth_client_lobby},
    {RoomId::rm_credits, set_up_menu_room},  // nothing but the backdrop, and no menu leads here
};

}  // namespace

// A room without a row, such as rm_stage, gets nothing from here, and that is not treated as an
// error.
void build_screen(RoomId room, const ScreenContext& screen) {
  for (const auto& [id, build] : kScreens) {
    // The search does not stop at a match, so a room listed twice would be built twice.
    if (id == room) build(screen);
  }
}

}  // namespace korvath
