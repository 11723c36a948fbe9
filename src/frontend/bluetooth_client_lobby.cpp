/*
 * Lays out a page for searching sessions: a titled panel with a column of empty boxes, two paging
 * buttons beside it and two more below, none of them given an action.
 */
#include "frontend/builders.h"
#include "frontend/widgets/panel.h"
#include "frontend/widgets/text_button.h"

namespace korvath {

void build_bluetooth_client_lobby(const ScreenContext& screen) {
  set_up_menu_room(screen);
  screen.world.create<Widget>("obj_bluetooth_client_lobby_control");

  Panel& panel = add_header(screen, "obj_bluetooth_client_lobby_panel", Text::search_sessions_title);
  // The boxes run from 370 left of the middle to 280 right of it, leaving room for the paging
  // buttons centred at -500.
  for (int row = 0; row < kPanelRows; ++row) panel.add_box(row_box(row, -370, 280));

  add_button(screen, {"obj_bluetooth_client_lobby_button_prev", Text::search_sessions_prev,
                      from_centre(-500, -178), kPurplePair});
  add_button(screen, {"obj_bluetooth_client_lobby_button_next", Text::search_sessions_next,
                      from_centre(-500, 142), kPurplePair});
  add_button(screen,
             {"obj_bluetooth_client_lobby_button_search", Text::search, from_centre(-300, 300), kPurplePair});
  add_button(screen, {"obj_bluetooth_client_lobby_button_back", Text::search_sessions_back,
                      from_centre(300, 300), kPurplePair});
}

}  // namespace korvath
