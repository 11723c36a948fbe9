#pragma once

#include "fighters/core/body.h"

namespace korvath {

// Each does nothing while dust of its own kind is still in the air on that side.
void raise_run_dust(const Body& fighter);
void raise_clone_run_dust(const Body& clone);
void raise_jump_dust(const Body& fighter, Vec2 offset);
void raise_knock_down_dust(const Body& fighter);

}  // namespace korvath
