#pragma once

#include "core/language.h"
#include "fighters/core/arena.h"

namespace korvath {

// Shows the hits of a side's running combo, and resets their count once it has faded.
class ComboDisplay {
 public:
  ComboDisplay(Team& team, const Language& language);

  void step();
  void draw(DrawList& list) const;

 private:
  Team& team_;
  const Language& language_;
  const Font& number_font_;
  const Font& caption_font_;
  const Font& measuring_font_;
  double obj_attr_combo_counter_alpha_ = 0;
};

}  // namespace korvath
