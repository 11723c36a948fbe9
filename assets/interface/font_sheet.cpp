/*
 * Paints one picture with a sample line for each font of kSamples that the atlas holds. font_sheet
 * finds the font by name, has write() set the text as an outline and then as a coloured face, and
 * moves the pen down.
 */
#include "interface/font_sheet.h"

#include <algorithm>

#include "paint/brush.h"

namespace bake {
namespace {

struct Sample {
  const char* font;
  std::u32string_view text;
  double outline;
  Color color;
};

constexpr Color kBlue = rgb(0x0580e0);
constexpr Color kOrange = rgb(0xf67219);
constexpr Sample kSamples[] = {
    {"fnt_ninja_tavik_22", U"Return to Character Select  Hold Press Release  Играть Коллекции", 1, kBlue},
    {"fnt_dom_casual_32_bold", U"Embrel: Blazorb no Jutsu  Hold Press Release  100%  Играть", 1, kBlue},
    {"fnt_shogun_clans_18", U"Touch to Start  ПРОДОЛЖИТЬ", 0, kWhite},
    {"fnt_shogun_clans_24", U"1P COM", 1, rgb(0xe01414)},
    {"fnt_shogun_clans_42", U"KORVATH FEUD Revael Options", 3, rgb(0x0ea515)},
    {"fnt_shogun_clans_62", U"0123456789", 4, rgb(0x0ea515)},
    {"fnt_combo_hits", U"Hits!", 4, kOrange},
    {"fnt_shogun_clans_72", U"321 Fight! You win! VS", 10, kOrange},
    {"fnt_combo_list_48", U"LRUDudlrXYZ", 0, faded(kWhite, 0)}};

void write(Canvas& canvas, const FontArt& font, std::u32string_view text, Point pen) {
  for (const char32_t code : text) {
    const auto glyph = std::ranges::find(font.glyphs, code, &GlyphArt::code);
    if (glyph == font.glyphs.end()) continue;
    const Point offset{1.0 * glyph->cutout.offset_x, 1.0 * glyph->cutout.offset_y};
    // Offsets count texels, so they are divided by the density: 10 texels at density 2 move the
    // glyph 5 units.
    draw_image(canvas, glyph->cutout.image, pen + offset * (1.0 / font.density), font.density);
    pen.x += glyph->advance;
  }
}

}  // namespace

Image font_sheet(const Atlas& atlas) {
  Canvas canvas({.width = 1400, .height = 420, .density = 1});
  wash(canvas, rgb(0x14141c));
  Point pen{20, 10};
  for (const Sample& sample : kSamples) {
    const auto found = std::ranges::find(atlas.fonts(), sample.font, &FontArt::name);
    if (found == atlas.fonts().end()) continue;
    const FontArt& font = *found;
    // Four copies, a quarter turn apart, show as a border once the face covers their middle.
    for (int side = 0; side < 4; ++side)
      write(canvas, font, sample.text, pen + polar(side * kTurn / 4, sample.outline));
    // The face gets its own layer because tint colours whatever is already painted, which on the
    // canvas would include background and outline. A tint of zero alpha, as for fnt_combo_list_48,
    // keeps the glyphs' own colours.
    layer(canvas, 0, 1, [&](Canvas& face) {
      write(face, font, sample.text, pen);
      tint(face, sample.color);
    });
    pen.y += font.line_height + 8;
  }
  return canvas.image();
}

}  // namespace bake
