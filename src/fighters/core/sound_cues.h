#pragma once

#include "fighters/core/fighter.h"

namespace korvath {

void register_sounds(Fighter& fighter);
// Starts and stops the sounds that the animation and its frame call for.
void play_sound_cues(Fighter& fighter);

}  // namespace korvath
