#pragma once

#include "frontend/widgets/screen_context.h"

// One for each screen, in a file named after it.

namespace korvath {

void build_title_screen(const ScreenContext& screen);
void build_main_menu(const ScreenContext& screen);
void build_game_mode_select(const ScreenContext& screen);
void build_character_select(const ScreenContext& screen);
void build_stage_select(const ScreenContext& screen);
void build_pause_menu(const ScreenContext& screen);
void build_combo_list(const ScreenContext& screen);
void build_options(const ScreenContext& screen);
void build_audio_settings(const ScreenContext& screen);
void build_control_settings(const ScreenContext& screen);
void build_key_positions(const ScreenContext& screen);

// No menu leads to these three, and their buttons do nothing.
void build_bluetooth_battle(const ScreenContext& screen);
void build_bluetooth_server_lobby(const ScreenContext& screen);
void build_bluetooth_client_lobby(const ScreenContext& screen);

}  // namespace korvath
