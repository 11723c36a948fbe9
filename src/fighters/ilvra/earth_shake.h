#pragma once

#include "fighters/core/arena.h"

namespace korvath::ilvra {

// Breaks the ground open and throws up debris, unless the side's last earth shake is still going on.
void shake_earth(Team& team, Vec2 position);

}  // namespace korvath::ilvra
