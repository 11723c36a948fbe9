/*
 * Checks the shown action and frame against a cue for each kind of dust; landing dust also needs
 * the fighter to be on the ground.
 */
#include "fighters/core/effect_cues.h"

#include "fighters/core/auras.h"
#include "fighters/core/dust.h"

namespace korvath {

void make_effects(Fighter& fighter) {
  keep_auras(fighter);
  if (fighter.shows(kRunning | kDashes)) raise_run_dust(fighter);
  for (const LandingCue& cue : fighter.character.landing_cues) {
    if (fighter.grounded() && fighter.shows(cue.action, cue.window)) raise_jump_dust(fighter, cue.offset);
  }
  if (fighter.shows(Action::knock_down, at_frame(2))) raise_knock_down_dust(fighter);
}

}  // namespace korvath
