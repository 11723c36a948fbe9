#pragma once

#include <cstdint>
#include <string_view>

#include "frontend/widgets/screen_context.h"

namespace korvath {

enum class SliderUnit : std::uint8_t {
  number,
  percent,
  fraction,  // shown in percent, but stored from 0 to 1
};

// A knob on a row of a settings screen that picks a whole number from 0 up. The setting follows the knob
// while it is dragged, and is stored when it is let go.
struct SliderPlan {
  std::string_view name;
  int row;
  Setting setting;
  int obj_gui_slider_options;  // the highest number
  SliderUnit unit = SliderUnit::number;
  void (*update_dependents)(Settings&) = nullptr;  // called in every step
};

void add_slider(const ScreenContext& screen, const SliderPlan& plan);

}  // namespace korvath
