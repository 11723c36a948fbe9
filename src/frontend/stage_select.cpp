/*
 * Adds the start and back buttons to the shared select room, set up here for choosing a stage. The
 * start button carries no stage with it, because the stage selector keeps the choice in the game
 * setup.
 */
#include "frontend/builders.h"
#include "frontend/select_room.h"
#include "frontend/widgets/text_button.h"
#include "frontend/widgets/widget.h"

namespace korvath {

void build_stage_select(const ScreenContext& screen) {
  set_up_select_room(screen, Choosing::stage);
  add_button(screen, {"obj_stage_select_button_start", Text::start, from_centre(-100, 300), kPurplePair,
                      screen.go_to(RoomId::rm_stage)});
  add_button(screen, {"obj_stage_select_button_back", Text::stage_select_back, from_centre(100, 300),
                      kPurplePair, screen.go_to(RoomId::rm_character_select)});
}

}  // namespace korvath
