/*
 * Builds the options menu, from which the player goes on to the audio or control settings or back
 * to the main menu. It neither reads nor stores a setting itself.
 */
#include "frontend/builders.h"
#include "frontend/widgets/panel.h"
#include "frontend/widgets/text_button.h"

namespace korvath {

void build_options(const ScreenContext& screen) {
  set_up_menu_room(screen);
  add_title(screen, "obj_options_title", screen.language[Text::options_title]);
  // No action is passed here, and the grey colours set the entry apart from those that lead
  // somewhere.
  add_button(screen, {"obj_options_button_game_settings", Text::game_settings, from_centre(0, 0), kGreyPair});
  add_button(screen, {"obj_options_button_audio_settings", Text::audio_settings, from_centre(0, 75),
                      kPurplePair, screen.go_to(RoomId::rm_audio_settings)});
  add_button(screen, {"obj_options_button_control_settings", Text::control_settings, from_centre(0, 150),
                      kPurplePair, screen.go_to(RoomId::rm_control_settings)});
  add_button(screen, {"obj_options_button_back", Text::options_back, from_centre(0, 300), kPurplePair,
                      screen.go_to(RoomId::rm_main_menu)});
}

}  // namespace korvath
