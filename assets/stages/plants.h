#pragma once

#include "paint/brush.h"
#include "paint/noise.h"
#include "paint/ramp.h"

namespace bake {

struct Foliage {
  Ramp colors;
  double leaf_length;
  double clump_radius;
  double light_side = -1;
  double raggedness = 1;  // how many small sprays stand out from a crown
};

// A mass of leaves in clumps, filling an ellipse. `tone` is that of its middle.
void paint_crown(Canvas& canvas, Random& random, const Foliage& foliage, Point centre, Point radii,
                 double tone);

void paint_conifer(Canvas& canvas, Random& random, const Ramp& colors, Point foot, double height);

struct Limb {
  Path through;
  double from_width;
  double to_width;
};

// A trunk, root or bough with its bark.
void paint_limb(Canvas& canvas, Random& random, const Limb& limb, const Ramp& bark, double light_side);

// Blades that fan out from `foot`; a negative height lets them hang.
void paint_tuft(Canvas& canvas, Random& random, const Ramp& colors, Point foot, double height, double tone);

void paint_leaf(Canvas& canvas, Point centre, double length, double angle, Color color);

}  // namespace bake
