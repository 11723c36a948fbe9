/*
 * Declares the call that paints one frame of a costumed figure on a plate.
 */
#pragma once

#include "fighters/paint/plate.h"
#include "fighters/rig/action.h"
#include "fighters/rig/costume.h"

namespace bake::fighters {

void paint_figure(Plate& plate, const Costume& costume, const Action& action, int frame);

}  // namespace bake::fighters
