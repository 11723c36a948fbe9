#pragma once

#include <string_view>

#include "core/drawing.h"
#include "frontend/widgets/screen_context.h"

// What the menus have in common to the eye.

namespace korvath {

inline constexpr ColorPair kBluePair{{10, 163, 227}, {0, 85, 222}};
inline constexpr ColorPair kPurplePair{{140, 29, 221}, {127, 26, 200}};
inline constexpr ColorPair kGreyPair{{140, 140, 140}, {140, 140, 140}};

inline constexpr std::string_view kButtonFont = "fnt_ninja_tavik_22";
inline constexpr std::string_view kPanelFont = "fnt_dom_casual_32_bold";
inline constexpr std::string_view kTitleFont = "fnt_shogun_clans_42";

inline constexpr double kCornerRadius = 15;
// A label looks centred in its box when it stands this far below the middle.
inline constexpr Vec2 kLabelDrop{0, 4};

// A text with a white outline.
struct Caption {
  const Font& font;
  std::string_view text;
  Vec2 position;
  ColorPair colors;
  Align horizontal = Align::centre;
  Align vertical = Align::centre;
  double outline_width = 1;

  void draw(DrawList& list) const;
};

// The black ground of buttons, bars and rows.
void draw_box(DrawList& list, const Rect& area);

// Gives the room the menus' drifting backdrop.
void set_up_menu_room(const ScreenContext& screen);

}  // namespace korvath
