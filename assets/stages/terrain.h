#pragma once

#include <functional>

#include "paint/brush.h"

namespace bake {

// A spot of land as the painter needs to know it.
struct Ground {
  Point place;  // on the canvas
  double depth;
  double height;
  double light;      // 0 in shadow, 1 facing the light
  double steepness;  // rise over run
};

// Mountains and buttes: a height map, seen from the front and a little above, lit from one side.
struct Terrain {
  double base;   // the canvas y of the nearest ground at height 0
  double depth;  // how far the land runs back
  double tilt;   // how far it climbs the canvas for each unit of depth
  double light_side = -1;
  double light_slope = 0.6;                                 // lower light casts longer shadows
  std::function<double(double x, double depth)> height_at;  // below 0 there is no land
  std::function<Color(const Ground&)> color_of;
};

void paint_terrain(Canvas& canvas, const Terrain& terrain);

// Sharp crests between smooth valleys, from 0 to 1.
double ridged_noise(double x, double y, std::uint32_t seed, int octaves, int period = 0);

}  // namespace bake
