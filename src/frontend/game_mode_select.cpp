/*
 * Fills the menu where a mode is picked. The versus and practice buttons store their game type in
 * the shared setup and then move on to character select, so the type is already in place when that
 * room is entered. The survival button is given no action.
 */
#include "frontend/builders.h"
#include "frontend/widgets/panel.h"
#include "frontend/widgets/text_button.h"

namespace korvath {
namespace {

// The action runs at a later press, so it captures the setup and the world by reference and does
// not hold on to the screen context.
ButtonAction choose(const ScreenContext& screen, GameType type) {
  return [&setup = screen.setup, &world = screen.world, type] {
    setup.obj_var_game_type = type;
    world.go_to(RoomId::rm_character_select);
  };
}

}  // namespace

void build_game_mode_select(const ScreenContext& screen) {
  set_up_menu_room(screen);
  add_title(screen, "obj_game_mode_select_title", screen.language[Text::select_game_mode])
      .advertise(screen.advertisements);
  add_button(screen, {"obj_game_mode_select_button_survival", Text::survival, from_centre(0, 0), kGreyPair});
  add_button(screen, {"obj_game_mode_select_button_vs_battle", Text::vs_battle, from_centre(0, 75),
                      kPurplePair, choose(screen, GameType::vs_battle)});
  add_button(screen, {"obj_game_mode_select_button_practice", Text::practice, from_centre(0, 150),
                      kPurplePair, choose(screen, GameType::practice)});
  add_button(screen, {"obj_game_mode_select_button_back", Text::mode_select_back, from_centre(0, 300),
                      kPurplePair, screen.go_to(RoomId::rm_main_menu)});
}

}  // namespace korvath
