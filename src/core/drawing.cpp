/*
 * Draws outlined text and a tiled background into a DrawList. The text functions build on one
 * another: the outer ones fill in colours, a default outline or a second position, and all end in
 * scr_draw_text_outline_transformed(), which adds the texts to the list.
 */
#include "core/drawing.h"

#include <cmath>

namespace korvath {

void scr_draw_text_outline_transformed(DrawList& list, const Font& font, std::string_view text, Vec2 position,
                                       const TextStyle& face, const Outline& outline) {
  TextStyle copy = face;
  copy.colors = plain(outline.color);
  copy.alpha = outline.alpha;
  // The copies go in before the face, which has to lie on top. With width 2 at (10, 10) they stand
  // at (8, 10), (12, 10), (10, 8) and (10, 12).
  for (const Vec2 side : {Vec2{-1, 0}, Vec2{1, 0}, Vec2{0, -1}, Vec2{0, 1}}) {
    list.text(font, text, position + side * outline.width, copy);
  }
  list.text(font, text, position, face);
}

void scr_draw_text_outline_width(DrawList& list, const ColoredText& text, Vec2 position, TextStyle face,
                                 const Outline& outline) {
  face.colors = text.colors.corners();
  scr_draw_text_outline_transformed(list, text.font, text.text, position, face, outline);
}

void scr_draw_text_outline(DrawList& list, const ColoredText& text, Vec2 position, const TextStyle& face) {
  scr_draw_text_outline_width(list, text, position, face, {});
}

void scr_draw_two_text_outline_width(DrawList& list, const ColoredText& first, const ColoredText& second,
                                     Vec2 position, const TextStyle& face, const Outline& outline) {
  scr_draw_text_outline_width(list, first, position, face, outline);
  scr_draw_text_outline_width(list, second, position + Vec2{first.font.width(first.text), 0}, face, outline);
}

void scr_draw_background_tiled_horizontal(DrawList& list, const Sprite& background, Vec2 phase) {
  const double width = background.size.x;
  // Enough tiles for a remainder of either sign. With width 100, right edge 320 and phase 250, the
  // remainder is 50 and tiles -1 to 4 start at -50 to 450. Phase -250 leaves -50, and the last
  // tile still ends at 450, past the edge.
  const double tiles = list.projection().right() / width + 1;
  for (int tile = -1; tile < tiles; ++tile) {
    list.sprite(background, 0, {std::fmod(phase.x, width) + width * tile, phase.y});
  }
}

}  // namespace korvath
