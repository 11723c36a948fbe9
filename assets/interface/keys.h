#pragma once

#include "bake/atlas.h"
#include "paint/path.h"

namespace bake {

enum class Key {
  left,
  right,
  jump,
  block,
  jump_left,
  jump_right,
  dash_left,
  dash_right,
  charge,
  technique,
  attack,
  pause
};

// Fills the square at `corner`.
void paint_key(Canvas& canvas, Key key, Point corner, double side);

void add_touch_keys(Atlas& atlas);

}  // namespace bake
