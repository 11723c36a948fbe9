/*
 * Random steps a counter and scrambles it, while noise scrambles lattice coordinates with the
 * seed, so it needs no table or stored state. Noise blends the slopes of the four surrounding
 * lattice points and is 0 at the points themselves.
 */
#include "paint/noise.h"

#include <cmath>

#include "paint/path.h"

namespace bake {
namespace {

std::uint32_t scramble(std::uint32_t bits) {
  bits = (bits ^ bits >> 16) * 0x7feb352dU;
  bits = (bits ^ bits >> 15) * 0x846ca68bU;
  return bits ^ bits >> 16;
}

}  // namespace

std::uint32_t Random::seed() {
  state_ += 0x9e3779b9U;
  return scramble(state_);
}

double Random::unit() {
  // Dividing by 2 to the 32nd keeps the result below 1.
  return seed() / 4294967296.0;
}

double noise(double x, double y, std::uint32_t seed, int period) {
  const int column = static_cast<int>(std::floor(x));
  const int row = static_cast<int>(std::floor(y));
  const double u = x - column;
  const double v = y - row;
  const auto slope = [&](int right, int down) {
    // The second remainder handles negative columns: with period 4, column -1 becomes 3.
    const int wrapped = period > 0 ? ((column + right) % period + period) % period : column + right;
    const std::uint32_t bits =
        scramble(wrapped * 0x27d4eb2dU + (row + down) * 0x165667b1U + seed * 0x9e3779b9U);
    return ((bits & 0xffff) / 32767.5 - 1) * (u - right) + ((bits >> 16) / 32767.5 - 1) * (v - down);
  };
  const auto across = [&](int down) { return mix(slope(0, down), slope(1, down), smoothstep(0, 1, u)); };
  return 1.7 * mix(across(0), across(1), smoothstep(0, 1, v));
}

double fractal_noise(double x, double y, std::uint32_t seed, int octaves, int period) {
  double sum = 0;
  for (int octave = 0; octave < octaves; ++octave) {
    const int scale = 1 << octave;
    // The period grows with the scale so that every octave repeats over the same stretch of x.
    sum += noise(x * scale, y * scale, seed + octave, period * scale) / scale;
  }
  return sum * 0.8;
}

}  // namespace bake
