#pragma once

#include "fighters/paint/drawing.h"

// What the fighters' portraits have in common. They are 48 units square and look toward growing x.
namespace bake::fighters {

struct Portraits {
  Drawing calm;
  Drawing hurt;
};

// From back to front. The brows and mouth of either mood are painted on the last piece of `face`.
struct CloseUp {
  Drawing bust;
  Drawing face;
  Drawing calm;
  Drawing hurt;
  Drawing hair;
  double eye_height = 1;
  double eye_slant = 0;  // in degrees, with the outer corners up
};

Portraits portraits_of(const CloseUp& close_up);

}  // namespace bake::fighters
