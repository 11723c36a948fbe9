#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "frontend/widgets/look.h"

namespace korvath {

// A black box that fits its label. It acts when the touch ends inside it, wherever that touch began.
struct TextButtonPlan {
  std::string_view name;
  Text label;
  Vec2 position;  // of its centre
  ColorPair scheme;
  ButtonAction action;              // without one, the button ignores touches
  std::function<bool()> condition;  // while it fails, the button is grey and ignores touches
  std::optional<Key> shortcut;
};

void add_button(const ScreenContext& screen, TextButtonPlan plan);

}  // namespace korvath
