/*
 * Declares the painting of an action's smears and flames for one frame.
 */
#pragma once

#include "fighters/paint/plate.h"
#include "fighters/rig/action.h"

namespace bake::fighters {

void paint_smears(Plate& plate, const Action& action, int frame);

}  // namespace bake::fighters
