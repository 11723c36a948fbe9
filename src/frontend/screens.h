#pragma once

#include "frontend/widgets/screen_context.h"

namespace korvath {

// Fills the room that is being entered. A screen keeps nothing from one visit to the next.
void build_screen(RoomId room, const ScreenContext& screen);

}  // namespace korvath
