#pragma once

#include <cstdint>

#include "frontend/widgets/screen_context.h"

namespace korvath {

enum class Choosing : std::uint8_t { characters, stage };

// Both select screens show the two fighters on the stage. They differ in which arrows they offer.
void set_up_select_room(const ScreenContext& screen, Choosing choosing);

}  // namespace korvath
