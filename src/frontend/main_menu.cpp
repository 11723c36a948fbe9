/*
 * Builds the main menu: a logo of two captions above a column of buttons set 75 apart. Play and
 * options lead to other rooms, exit asks the world to quit, and collection is given no action.
 */
#include "frontend/builders.h"
#include "frontend/widgets/panel.h"
#include "frontend/widgets/text_button.h"

namespace korvath {

void build_main_menu(const ScreenContext& screen) {
  set_up_menu_room(screen);

  Panel& logo = add_title(screen, "obj_main_menu_logo", "KORVATH FEUD");
  // Placed relative to the panel, 90 to the right and 30 down, so the second line follows the logo
  // if that is moved.
  logo.add_caption({.font = screen.catalogue.font(kTitleFont),
                    .text = "Revael",
                    .position = logo.position + Vec2{90, 30},
                    .colors = kOrangePair,
                    .outline_width = 2});

  add_button(screen, {"obj_main_menu_button_play_game", Text::play_game, from_centre(0, 75), kBluePair,
                      screen.go_to(RoomId::rm_game_mode_select)});
  add_button(screen, {"obj_main_menu_button_collection", Text::collection, from_centre(0, 150), kGreyPair});
  add_button(screen, {"obj_main_menu_button_options", Text::options, from_centre(0, 225), kBluePair,
                      screen.go_to(RoomId::rm_options)});
  add_button(screen, {"obj_main_menu_button_exit", Text::exit, from_centre(0, 300), kBluePair,
                      [&world = screen.world] { world.quit(); }});
}

}  // namespace korvath
