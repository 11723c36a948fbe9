#pragma once

#include "sounds/signal.h"

// Swings and what they meet. A weight runs from 0, the jab that opens a combo, to 1, its finisher.
namespace bake::sound {

Signal swing(Random& random, double weight);
Signal punch(Random& random, double weight);
// Drier and higher than a punch: the edge of a hand or a heel.
Signal sharp_strike(Random& random, double weight);
Signal finisher_hit(Random& random);
Signal technique_hit(Random& random);
Signal block(Random& random);

}  // namespace bake::sound
