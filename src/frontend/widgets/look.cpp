/*
 * Draws the captions and boxes that the menus share, and prepares a menu room.
 */
#include "frontend/widgets/look.h"

namespace korvath {

void Caption::draw(DrawList& list) const {
  scr_draw_text_outline_width(list, {font, text, colors}, position,
                              {.horizontal = horizontal, .vertical = vertical}, {.width = outline_width});
}

void draw_box(DrawList& list, const Rect& area) {
  list.rounded_rectangle(area, kCornerRadius, {.color = kBlack});
}

void set_up_menu_room(const ScreenContext& screen) {
  Room& room = screen.world.room();
  // Replaces the list, so a builder that needs a further atlas has to add it after this call.
  room.atlases = {"fonts", "menus"};
  room.backdrop = {.tile = &screen.catalogue.sprite("bg_menu"), .drift = {-0.4, -0.4}};
}

}  // namespace korvath
