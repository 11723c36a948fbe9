#pragma once

#include <memory>

#include "fighters/core/fighter.h"

namespace korvath {

// Makes the team's fighter, in its entrance.
Fighter& create_fighter(Team& team, Vec2 position, const Character& character,
                        std::unique_ptr<Controller> controller);

}  // namespace korvath
