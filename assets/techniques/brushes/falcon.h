#pragma once

#include "techniques/brushes/motifs.h"

namespace bake {

struct FalconPose {
  Point centre;
  double size = 1;
  double pitch = 0;  // 0 is level flight to the right; greater dives
  double lift = 1;   // of the wings: 1 raised, 0 swept back, -1 beaten down
  double gape = 0;   // of the beak, from 0 to 1
};

// A bird of prey with a tail of lightning, about 90 units long at size 1.
void falcon(Energy& energy, const FalconPose& pose, Random& random);

}  // namespace bake
