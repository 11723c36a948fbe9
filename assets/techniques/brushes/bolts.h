#pragma once

#include "techniques/brushes/motifs.h"

namespace bake {

struct Bolt {
  double width = 3;
  double kink = 7;  // the length of a straight piece
  int forks = 0;
  double belly = 0.2;      // where it is widest, from 0 to 1
  double bluntness = 0.4;  // towards 1 it keeps its width up to its ends
};

// Lightning that roughly follows `guide` and meets it at both ends.
void bolt(Energy& energy, const Path& guide, const Bolt& style, Random& random);

// Short bolts that leap outwards from between two radii.
void crackle(Energy& energy, const Burst& arcs, Random& random);

// A white-hot knot with sparks leaping off it.
void ball_lightning(Energy& energy, Point centre, double radius, Random& random);

}  // namespace bake
