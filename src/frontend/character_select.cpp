#include "frontend/builders.h"
#include "frontend/select_room.h"
#include "frontend/widgets/text_button.h"
#include "frontend/widgets/widget.h"

namespace korvath {

void build_character_select(const ScreenContext& screen) {
  // Every visit starts afresh, even one that comes back from the stage select.
  screen.setup.characters = {};
  screen.setup.obj_var_stage_id = 0;

  set_up_select_room(screen, Choosing::characters);
  add_button(screen, {"obj_character_select_button_next", Text::character_select_next, from_centre(-100, 300),
                      kBluePair, screen.go_to(RoomId::rm_stage_select)});
  add_button(screen, {"obj_character_select_button_back", Text::character_select_back, from_centre(100, 300),
                      kBluePair, screen.go_to(RoomId::rm_game_mode_select)});
}

}  // namespace korvath
