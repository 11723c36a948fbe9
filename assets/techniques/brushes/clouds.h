#pragma once

#include <vector>

#include "bake/image.h"
#include "paint/color.h"
#include "paint/path.h"

namespace bake {

struct CloudTones {
  Color edge;
  Color shade;
  Color base;
  Color light;
};

struct Billow {
  Point centre;
  double radius = 0;
};

struct Cloud {
  std::vector<Billow> billows;  // from the back to the front
  std::uint32_t seed = 0;
  // From 0 to 1: how far the billows have been hollowed out, each on its side towards `source`.
  double thinning = 0;
  Point source;
};

// Cel-shaded billows, lit from above, within one outline.
void paint_cloud(Canvas& canvas, const Cloud& cloud, const CloudTones& tones);

// A small cloud round `centre`, to be used as a particle.
Cloud wisp(Point centre, double radius, std::uint32_t seed);

}  // namespace bake
