#pragma once

#include <algorithm>
#include <cmath>

#include "engine/geometry.h"
#include "engine/real.h"

namespace korvath {

// The larger of the horizontal and the vertical distance.
inline double scr_distance_to_target(Vec2 from, Vec2 to) {
  return std::max(std::abs(from.x - to.x), std::abs(from.y - to.y));
}

// Moves a value one step toward a target without passing it.
constexpr double scr_sfx_min_max(double value, double target, double step) {
  return is_below(value, target) ? std::min(value + step, target) : std::max(value - step, target);
}

// Takes one step off a timer, and tells whether it has run out.
constexpr bool count_down(int& timer) {
  timer = std::max(timer - 1, 0);
  return timer == 0;
}

}  // namespace korvath
