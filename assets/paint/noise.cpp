#include "paint/noise.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

std::uint32_t scramble(std::uint32_t bits) {
  bits = (bits ^ bits >> 16) * 0x7feb352dU;
  bits = (bits ^ bits >> 15) * 0x846ca68bU;
  return bits ^ bits >> 16;
}

double ease(double t) {
  return t * t * (3 - 2 * t);
}

}  // namespace

std::uint32_t Random::seed() {
  state_ += 0x9e3779b9U;
  return scramble(state_);
}

double Random::unit() {
  return seed() / 4294967296.0;
}

double noise(double x, double y, std::uint32_t seed, int period) {
  const int column = static_cast<int>(std::floor(x));
  const int row = static_cast<int>(std::floor(y));
  const double u = x - column;
  const double v = y - row;
  const auto slope = [&](int right, int down) {
    const int wrapped = period > 0 ? ((column + right) % period + period) % period : column + right;
    const std::uint32_t bits =
        scramble(wrapped * 0x27d4eb2dU + (row + down) * 0x165667b1U + seed * 0x9e3779b9U);
    return ((bits & 0xffff) / 32767.5 - 1) * (u - right) + ((bits >> 16) / 32767.5 - 1) * (v - down);
  };
  const auto along = [&](int down) { return slope(0, down) + (slope(1, down) - slope(0, down)) * ease(u); };
  const double upper = along(0);
  return 1.7 * (upper + (along(1) - upper) * ease(v));
}

double fractal_noise(double x, double y, std::uint32_t seed, int octaves, int period) {
  double sum = 0;
  for (int octave = 0; octave < octaves; ++octave) {
    const int scale = 1 << octave;
    sum += noise(x * scale, y * scale, seed + octave, period * scale) / scale;
  }
  return sum * 0.8;
}

double smoothstep(double from, double to, double value) {
  return ease(std::clamp((value - from) / (to - from), 0.0, 1.0));
}

}  // namespace bake
