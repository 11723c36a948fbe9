/*
 * Builds the menu of a paused match. Its buttons act on the match through two flags in the shared
 * setup: resuming clears the pause flag, while abandoning clears it and raises the restart flag as
 * well. The combo list button touches neither, so the match is still paused while the list is
 * open.
 */
#include "frontend/builders.h"
#include "frontend/widgets/panel.h"
#include "frontend/widgets/text_button.h"

namespace korvath {
namespace {

ButtonAction resume_match(const ScreenContext& screen) {
  return [&setup = screen.setup, &world = screen.world] {
    setup.obj_var_pause = false;
    world.go_to(RoomId::rm_stage);
  };
}

// The paused match stays saved until the stage room is next entered, and is thrown away then.
ButtonAction abandon_match(const ScreenContext& screen, RoomId next) {
  // The restart flag is raised whatever the target is, so leaving for a menu gives up the match
  // just as a retry does. `next` is captured by value because the parameter is gone by the time
  // the button is pressed.
  return [&setup = screen.setup, &world = screen.world, next] {
    setup.obj_var_pause = false;
    setup.obj_var_game_restart = true;
    world.go_to(next);
  };
}

}  // namespace

void build_pause_menu(const ScreenContext& screen) {
  set_up_menu_room(screen);
  add_title(screen, "obj_pause_menu_title", screen.language[Text::paused]);
  // The back key is tied to this button, so it resumes the match and does not abandon it.
  add_button(screen, {.name = "obj_pause_menu_button_return_to_game",
                      .label = Text::return_to_game,
                      .position = from_centre(0, 0),
                      .scheme = kPurplePair,
                      .action = resume_match(screen),
                      .shortcut = Key::back});
  add_button(screen, {"obj_pause_menu_button_retry", Text::retry, from_centre(0, 75), kPurplePair,
                      abandon_match(screen, RoomId::rm_stage)});
  add_button(screen, {"obj_pause_menu_button_combo_list", Text::combo_list, from_centre(0, 150), kPurplePair,
                      screen.go_to(RoomId::rm_combo_list)});
  add_button(screen, {"obj_pause_menu_button_return_to_character_select", Text::return_to_character_select,
                      from_centre(0, 225), kPurplePair, abandon_match(screen, RoomId::rm_character_select)});
  add_button(screen, {"obj_pause_menu_button_return_to_main_menu", Text::return_to_main_menu,
                      from_centre(0, 300), kPurplePair, abandon_match(screen, RoomId::rm_main_menu)});
}

}  // namespace korvath
