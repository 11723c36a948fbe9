#pragma once

#include "sounds/signal.h"

// What every fighter sounds like between blows.
namespace bake::sound {

Signal entrance(Random& random);
Signal step(Random& random);
Signal jump(Random& random);
Signal landing(Random& random);
Signal back_dash(Random& random);
Signal forward_dash(Random& random);
Signal knock_down(Random& random);
Signal chakra_charge(Random& random);
Signal jutsu_stance(Random& random);
Signal smoke_appear(Random& random);
Signal smoke_vanish(Random& random);

// These two are played once by some cues and looped by others, so each is one beat of a rhythm.
Signal whirling_throw(Random& random);
Signal hand_seal(Random& random);

}  // namespace bake::sound
