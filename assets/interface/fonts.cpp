#include "interface/fonts.h"

#include "interface/keys.h"
#include "interface/typeface.h"

namespace bake {
namespace {

constexpr int kDensity = 2;
constexpr double kCyrillicBearing = 0.045;  // ems

struct FontStyle {
  const char* name;
  FontUse use;
  Family family;
  std::u32string characters;
  double size;
  double line_height;
  double lift = 0;      // of the capitals' middle above the line's
  double width = 1;     // stretches the letters
  double weight = 0;    // added to every stem
  double tracking = 0;  // room for the outline that the game draws round the text
  double bearing = 0;   // ems on each side of the ink; 0 keeps the face's own spacing
};

std::u32string run(char32_t first, char32_t last) {
  std::u32string characters;
  for (char32_t code = first; code <= last; ++code) characters += code;
  return characters;
}

std::vector<FontStyle> font_styles() {
  using enum FontUse;
  const std::u32string everything = run(U' ', U'~') + run(U'А', U'я') + U"Ёё";
  const std::u32string digits = run(U'0', U'9');
  const std::u32string capitals = run(U'A', U'Z') + U" !";
  const std::u32string banner = U" !123DFSVYaeghilnorstuw";  // the countdown and the results
  // Buttons and panels draw their labels 4 units low. The combo list leaves room for its words by their width
  // in the button font, less up to 32 units, so that font must stay the wider by far.
  // The largest fonts hold only what the game writes in them: each of their glyphs takes up to 100 kB.
  return {
      {"fnt_ninja_tavik_22", everywhere, Family::button, everything, 32, 40, 4, 1.06, 1.1, 1.4},
      {"fnt_dom_casual_32_bold", menus, Family::panel, everything, 33, 52, 4, 0.84, 0.7, 1.1},
      {"fnt_shogun_clans_18", title, Family::display, everything, 32, 40, 0, 1, 0, 2},
      {"fnt_shogun_clans_24", menus, Family::display, capitals + digits, 42, 52, 0, 1, 1, 1},
      {"fnt_shogun_clans_42", menus, Family::display, capitals + run(U'a', U'z'), 37, 64, 0, 1.6, 2.3, 3},
      {"fnt_shogun_clans_62", everywhere, Family::display, digits, 84, 96, 0, 1, 3, 4, 0.12},
      {"fnt_shogun_clans_72", everywhere, Family::display, banner, 98, 128, 0, 1, 7, 5, 0.05},
      {"fnt_combo_hits", everywhere, Family::display, U" !Hist", 52, 96, -13, 1, 2.5, 4},
  };
}

GlyphArt bake_glyph(const Typeface& face, const FontStyle& style, char32_t code) {
  const Letter letter = face.letter(code);
  // Two of the faces set Cyrillic a full em wide, and a count reads best with a narrow 1: both are spaced by
  // their ink.
  const double bearing = code > U'~' ? kCyrillicBearing : style.bearing;
  const bool by_ink = bearing > 0;
  const double start = by_ink ? bearing - letter.ink_left : 0;
  const double advance = by_ink ? start + letter.ink_right + bearing : letter.advance;
  const Point em{style.size * style.width, style.size};
  const double padding = style.weight + style.tracking;
  const double baseline = std::round((style.line_height + face.cap_height() * em.y) / 2 - style.lift);

  const int margin = static_cast<int>(style.size / 3);
  Canvas canvas({6 * margin, static_cast<int>(style.line_height) + 2 * margin, margin, margin, kDensity});
  draw_letter(canvas, letter, {start * em.x + padding / 2, baseline}, em, style.weight, kWhite);
  Cutout cutout = cut_out(canvas.image());
  cutout.offset_x -= margin * kDensity;
  cutout.offset_y -= margin * kDensity;
  return {code, std::move(cutout), std::round(advance * em.x + padding)};
}

FontArt bake_font(const FontStyle& style) {
  const Typeface face(style.family);
  FontArt font{.name = style.name, .density = kDensity, .line_height = style.line_height};
  for (const char32_t code : style.characters) font.glyphs.push_back(bake_glyph(face, style, code));
  return font;
}

// The combo list spells its inputs with the touch keys' own pictures.
FontArt bake_key_font() {
  constexpr std::pair<char32_t, Key> kLetters[] = {
      {U'L', Key::left},      {U'R', Key::right},      {U'U', Key::jump},      {U'D', Key::block},
      {U'u', Key::jump_left}, {U'd', Key::jump_right}, {U'l', Key::dash_left}, {U'r', Key::dash_right},
      {U'X', Key::technique}, {U'Y', Key::charge},     {U'Z', Key::attack}};
  constexpr double kBearing = 7;  // clears the word in front
  FontArt font{.name = "fnt_combo_list_48", .density = kDensity, .line_height = 48};
  for (const auto& [code, key] : kLetters) {
    Canvas canvas({.width = 56, .height = 48, .density = kDensity});
    paint_key(canvas, key, {kBearing, 0}, 46);
    font.glyphs.push_back({code, cut_out(canvas.image()), 50});
  }
  return font;
}

}  // namespace

void add_fonts(Atlas& atlas, FontUse use) {
  for (const FontStyle& style : font_styles()) {
    if (style.use == use) atlas.add_font(bake_font(style));
  }
  if (use == FontUse::menus) atlas.add_font(bake_key_font());
}

}  // namespace bake
