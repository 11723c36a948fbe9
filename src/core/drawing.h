#pragma once

#include <string_view>

#include "engine/draw_list.h"

namespace korvath {

// The two colours of a text, which take turns round the corners of its line.
struct ColorPair {
  Color first;
  Color second;

  constexpr CornerColors corners() const { return {first, second, first, second}; }
};

inline constexpr ColorPair kOrangePair{{252, 169, 17}, {241, 59, 34}};
inline constexpr ColorPair kGreenPair{{18, 210, 27}, {11, 120, 16}};

struct Outline {
  double width = 1;
  Color color = kWhite;
  double alpha = 1;
};

// Draws a text over four copies of itself in the outline's colour. The copies are scaled and turned as the
// text is, but always stand `outline.width` to the left, right, top and bottom of it.
void scr_draw_text_outline_transformed(DrawList& list, const Font& font, std::string_view text, Vec2 position,
                                       const TextStyle& face, const Outline& outline);

struct ColoredText {
  const Font& font;
  std::string_view text;
  ColorPair colors;
};

// An outlined text in a pair of colours. `face` gives the rest of its style.
void scr_draw_text_outline_width(DrawList& list, const ColoredText& text, Vec2 position, TextStyle face,
                                 const Outline& outline);

// The same with the menus' thin white outline.
void scr_draw_text_outline(DrawList& list, const ColoredText& text, Vec2 position,
                           const TextStyle& face = {});

// Two outlined texts, the second directly behind the first.
void scr_draw_two_text_outline_width(DrawList& list, const ColoredText& first, const ColoredText& second,
                                     Vec2 position, const TextStyle& face, const Outline& outline);

// Repeats a background across the projected area. `phase` is the top left corner of one of the tiles.
void scr_draw_background_tiled_horizontal(DrawList& list, const Sprite& background, Vec2 phase);

// The row of a character's palette that the computer's side wears in a mirror match.
inline constexpr int kSecondCostume = 1;

// For the style of the sprites that are to be drawn in another row's colours.
constexpr PaletteSwap scr_palette_swap_set(const Sprite& palette, int row) {
  return {&palette, row};
}

}  // namespace korvath
