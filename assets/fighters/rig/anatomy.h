#pragma once

#include "fighters/rig/costume.h"

// The drawings that all fighters share.
namespace bake::fighters {

// In the glove material, `size` times as large as a slight fighter's.
Hands common_hands(double size);

// What makes a head one fighter's own. Eyes and a mouth are painted on the last piece of `under`.
struct Likeness {
  Drawing under;
  Drawing over;
  double eye_height = 1;  // below 1 for narrow eyes
  bool masked = false;    // which hides the brows
};

Heads expressive_heads(const Likeness& likeness);

}  // namespace bake::fighters
