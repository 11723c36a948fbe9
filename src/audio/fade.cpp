/*
 * Computes the eased value of a fade, one step per call.
 */
#include "audio/fade.h"

#include <algorithm>
#include <cmath>

#include "engine/real.h"

namespace korvath {

double tonlyr_math_smoothstep(double a, double b, double t) {
  // If a equals b, one of these two tests returns before the division by zero.
  if (t < a) return 0;
  if (t >= b) return 1;
  const double p = (t - a) / (b - a);
  return p * p * (3 - 2 * p);
}

double Fade::advance() {
  ++position;
  armed = is_below(position, duration);
  const double curve = easing ? easing(position, 0, std::clamp(position * duration, 0.0, 1.0), duration)
                              : tonlyr_math_smoothstep(0, 1, position / duration);
  return std::lerp(start, end, curve);
}

}  // namespace korvath
