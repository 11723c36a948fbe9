/*
 * Builds the room for the on-screen keys: whether they show, their size, spacing and transparency,
 * and whether a touch vibrates. The widgets edit members of Settings through pointers, in the row
 * order of the panel's captions. From here the player can go on to the room for the key positions,
 * return to the options or restore the defaults.
 */
#include "frontend/builders.h"
#include "frontend/widgets/flipswitch.h"
#include "frontend/widgets/settings_page.h"
#include "frontend/widgets/slider.h"
#include "frontend/widgets/text_button.h"
#include "frontend/widgets/widget.h"
#include "match/touch_keys.h"

namespace korvath {
namespace {

constexpr int kWidestSpacing = 5;

ButtonAction restore_key_defaults(const ScreenContext& screen) {
  return [&settings = screen.settings, &file = screen.settings_file] {
    // Restores more than the rows on this page: the sprite size and the coordinates of the cross
    // and of the X and Z keys go back too, so a layout arranged by the player is lost.
    restore_defaults(settings, file,
                     {&Settings::vkey_button_visible, &Settings::vkey_button_size,
                      &Settings::vkey_button_sprite_size, &Settings::vkey_button_spacing,
                      &Settings::vkey_button_transparency, &Settings::vkey_button_vibrate_on_touch,
                      kDigitalCross.x, kDigitalCross.y, kXButton.x, kXButton.y, kZButton.x, kZButton.y});
  };
}

}  // namespace

void build_control_settings(const ScreenContext& screen) {
  set_up_menu_room(screen);
  add_settings_panel(screen, "obj_control_settings_panel", Text::control_settings_title,
                     {Text::gamepad, Text::button_size, Text::button_spacing, Text::button_transparency,
                      Text::vibrate_on_touch});

  add_flipswitch(screen, {"obj_control_settings_flipswitch_vkey_button_visible", 0,
                          &Settings::vkey_button_visible, Text::gamepad_on, Text::gamepad_off});
  add_slider(screen, {"obj_control_settings_slider_vkey_button_size", 1, &Settings::vkey_button_size,
                      kLargestKeySize, SliderUnit::number, fit_key_side});
  add_slider(screen, {"obj_control_settings_slider_vkey_button_spacing", 2, &Settings::vkey_button_spacing,
                      kWidestSpacing, SliderUnit::number});
  // Runs up to 100 like a volume, but is shown as a fraction instead of a percentage.
  add_slider(screen, {"obj_control_settings_slider_vkey_button_transparency", 3,
                      &Settings::vkey_button_transparency, 100, SliderUnit::fraction});
  add_flipswitch(screen, {"obj_control_settings_flipswitch_vkey_button_vibrate", 4,
                          &Settings::vkey_button_vibrate_on_touch, Text::vibrate_on, Text::vibrate_off});

  // Works just while the keys are switched on. The condition holds a reference and reads the
  // setting whenever it is asked, so it follows the flipswitch above without rebuilding the room.
  add_button(screen, {"obj_control_settings_button_position", Text::position, from_centre(-300, 300),
                      kBluePair, screen.go_to(RoomId::rm_control_settings_gamepad),
                      [&settings = screen.settings] { return is_on(settings.vkey_button_visible); }});
  add_button(screen, {"obj_control_settings_button_default", Text::control_settings_default,
                      from_centre(0, 300), kBluePair, restore_key_defaults(screen)});
  add_button(screen, {"obj_control_settings_button_back", Text::control_settings_back, from_centre(300, 300),
                      kBluePair, screen.go_to(RoomId::rm_options)});
}

}  // namespace korvath
