/*
 * Lays out a menu room with one plain widget, known just by its object name, and three buttons in
 * a column, 75 apart from 150 to 300 below the centre, none of which is given an action.
 */
#include "frontend/builders.h"
#include "frontend/widgets/text_button.h"
#include "frontend/widgets/widget.h"

namespace korvath {

void build_bluetooth_battle(const ScreenContext& screen) {
  set_up_menu_room(screen);
  screen.world.create<Widget>("obj_bluetooth_battle_bluetooth");
  add_button(screen, {"obj_bluetooth_battle_button_create_session", Text::create_session, from_centre(0, 150),
                      kBluePair});
  add_button(screen, {"obj_bluetooth_battle_button_search_session", Text::search_session, from_centre(0, 225),
                      kBluePair});
  add_button(screen, {"obj_bluetooth_battle_button_back", Text::bluetooth_battle_back, from_centre(0, 300),
                      kBluePair});
}

}  // namespace korvath
