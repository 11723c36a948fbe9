/*
 * Builds the room that switches sound on or off and sets three volumes. The widgets receive
 * pointers to members of Settings, so they edit the settings without code of their own here. The
 * default button puts the same four members back, and the back button returns to the options.
 */
#include "frontend/builders.h"
#include "frontend/widgets/flipswitch.h"
#include "frontend/widgets/settings_page.h"
#include "frontend/widgets/slider.h"
#include "frontend/widgets/text_button.h"
#include "frontend/widgets/widget.h"

namespace korvath {
namespace {

ButtonAction restore_audio_defaults(const ScreenContext& screen) {
  // Binds the settings and their file by reference, so both must outlive the button.
  return [&settings = screen.settings, &file = screen.settings_file] {
    restore_defaults(
        settings, file,
        {&Settings::sound, &Settings::sfx_volume, &Settings::voice_volume, &Settings::ambient_volume});
  };
}

}  // namespace

void build_audio_settings(const ScreenContext& screen) {
  set_up_menu_room(screen);
  add_settings_panel(screen, "obj_audio_settings_panel", Text::audio_settings_title,
                     {Text::sound, Text::sfx_volume, Text::voice_volume, Text::ambient_volume});

  // The numbers 0 to 3 are panel rows and must follow the order of the captions above.
  add_flipswitch(
      screen, {"obj_audio_settings_flipswitch_sound", 0, &Settings::sound, Text::sound_on, Text::sound_off});
  add_slider(screen,
             {"obj_audio_settings_slider_sfx_volume", 1, &Settings::sfx_volume, 100, SliderUnit::percent});
  add_slider(screen, {"obj_audio_settings_slider_voice_volume", 2, &Settings::voice_volume, 100,
                      SliderUnit::percent});
  add_slider(screen, {"obj_audio_settings_slider_ambient_volume", 3, &Settings::ambient_volume, 100,
                      SliderUnit::percent});

  add_button(screen, {"obj_audio_settings_button_default", Text::audio_settings_default,
                      from_centre(-300, 300), kBluePair, restore_audio_defaults(screen)});
  add_button(screen, {"obj_audio_settings_button_back", Text::audio_settings_back, from_centre(300, 300),
                      kBluePair, screen.go_to(RoomId::rm_options)});
}

}  // namespace korvath
