#pragma once

#include <map>
#include <vector>

#include "fighters/paint/drawing.h"
#include "fighters/rig/cloth.h"
#include "fighters/rig/skeleton.h"

namespace bake::fighters {

using Hands = std::map<Grip, Drawing>;
using Heads = std::map<Face, Drawing>;

// All the drawings of one figure, each in the space that the skeleton has for it.
struct Costume {
  Build build;
  Heads heads;
  Drawing collar;
  Drawing trunk;
  Drawing belt;
  Drawing arm;
  Hands hands;
  Drawing leg;
  Drawing foot;
  std::vector<Streamer> streamers;
};

}  // namespace bake::fighters
