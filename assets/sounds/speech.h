#pragma once

#include <string_view>

#include "sounds/signal.h"

// A small formant synthesiser for shouts, grunts and called-out names.
namespace bake::sound {

// Who speaks.
struct Voice {
  double pitch;   // of an ordinary shout, in hertz
  double tract;   // scales every formant: 1 is a grown man, more is a smaller throat
  double breath;  // air that escapes with the tone, 0 to 1
  double rasp;    // how unevenly the folds beat under strain, 0 to 1
  double press;   // how hard they close: 0 is soft and dark, 1 is brassy
};

// How it is said, over the length of the whole utterance.
struct Delivery {
  Curve tune;   // times the voice's pitch
  Curve force;  // 0 to 1
  double strain;
};

// `phonemes` are separated by blanks, and each may carry its length in milliseconds: "h a:120 t".
// Beside the plain letters there are "uh" (cut), "ae" (cat), "er" (fur), "th" (thin) and "_" (a pause).
Signal speak(Random& random, const Voice& voice, std::string_view phonemes, const Delivery& delivery);

}  // namespace bake::sound
