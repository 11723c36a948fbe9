#pragma once

#include <string_view>

#include "frontend/widgets/screen_context.h"

namespace korvath {

// An on/off switch on a row of a settings screen. It flips at the press, and stores its setting at once.
struct FlipswitchPlan {
  std::string_view name;
  int row;
  Setting setting;
  Text on;
  Text off;
};

void add_flipswitch(const ScreenContext& screen, const FlipswitchPlan& plan);

}  // namespace korvath
