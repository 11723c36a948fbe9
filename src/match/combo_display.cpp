/*
 * Keeps a side's hit count in view while its combo time runs, then fades it over about ten steps
 * and clears it. The count and the time live in the team's state, and only the alpha is kept here.
 */
#include "match/combo_display.h"

#include <fmt/format.h>

#include "core/drawing.h"
#include "core/numbers.h"

namespace korvath {
namespace {

constexpr double kFading = 0.1;
constexpr double kLeftMargin = 128;
constexpr double kRightMargin = 256;
constexpr double kOutline = 4;

}  // namespace

ComboDisplay::ComboDisplay(Team& team, const Language& language)
    : team_(team),
      language_(language),
      number_font_(team.arena.catalogue.font("fnt_shogun_clans_62")),
      caption_font_(team.arena.catalogue.font("fnt_combo_hits")),
      measuring_font_(team.arena.catalogue.font("fnt_ninja_tavik_22")) {}

void ComboDisplay::step() {
  SideState& side = team_.state;
  // Set rather than raised, because the alpha goes on falling below 0 between combos. Time added
  // during a fade brings the text back at full strength with its count intact.
  if (side.combo_counter_time > 0) obj_attr_combo_counter_alpha_ = 1;
  if (!count_down(side.combo_counter_time)) return;
  obj_attr_combo_counter_alpha_ -= kFading;
  if (at_most(obj_attr_combo_counter_alpha_, 0)) side.combo_counter = 0;
}

void ComboDisplay::draw(DrawList& list) const {
  const double alpha = obj_attr_combo_counter_alpha_;
  if (at_most(alpha, 0)) return;
  // The view below points into the buffer of this object, which must therefore last until the text
  // is drawn.
  const fmt::format_int digits(team_.state.combo_counter);
  const std::string_view number{digits.data(), digits.size()};
  const std::string_view caption = language_[Text::hits];

  // The margin on the right makes up for the small font that the texts are measured in.
  const double width = measuring_font_.width(number) + measuring_font_.width(caption);
  // The enemy's text moves left as it grows: a measured width of 100 makes it start 356 from the
  // right edge.
  const double x = team_.side == Side::player ? kLeftMargin : kScreenLayer.width - (kRightMargin + width);
  scr_draw_two_text_outline_width(list, {number_font_, number, kGreenPair},
                                  {caption_font_, caption, kOrangePair}, {x, kScreenLayer.height / 5},
                                  {.vertical = Align::centre, .alpha = alpha},
                                  {.width = kOutline, .alpha = alpha});
}

}  // namespace korvath
