#pragma once

#include "paint/brush.h"
#include "paint/ramp.h"

namespace bake::desert_night {

// A dune whose crest winds down from `peak`. `size` is its reach to either side and its height.
void paint_dune(Canvas& canvas, const Ramp& sand, Point peak, Point size, double light_side);

struct DuneRow {
  double top;
  double height;
  double haze;
  std::uint32_t seed;
};

// Dunes across the whole room, with level sand from their feet downwards.
void paint_dune_row(Canvas& canvas, const DuneRow& row);

}  // namespace bake::desert_night
