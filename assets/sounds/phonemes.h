#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace bake::sound {

// Noise made at the lips, teeth or palate.
struct Hiss {
  double level = 0;
  double hertz = 0;
  double resonance = 1;
};

// One position of the mouth, held for a while.
struct Gesture {
  double seconds;
  std::array<double, 3> formants;  // of a grown man; all 0 to take those of the neighbouring sound
  double level;                    // of what comes from the throat
  double voicing = 1;              // the share of that which is tone and not breath
  double muffling = 0;             // 1 with the mouth shut
  Hiss hiss = {};
};

// Turns written phonemes into gestures. Throws on a phoneme that it does not know.
std::vector<Gesture> pronounce(std::string_view phonemes);

}  // namespace bake::sound
