#pragma once

#include <string_view>

#include "paint/path.h"

// Techniques cling to the fighters' hands, and so are painted from the fighters' own poses.
namespace bake {

// The middle of each hand, from the feet of a fighter who faces right.
struct HandPlaces {
  Point near;  // on the viewer's side
  Point far;

  Point leading() const { return near.x > far.x ? near : far; }
  Point between() const { return mix(near, far, 0.5); }
};

HandPlaces veyl_hands(std::string_view action, int frame);
HandPlaces ilvra_hands(std::string_view action, int frame);

}  // namespace bake
