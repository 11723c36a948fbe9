#pragma once

#include <cstdint>

namespace bake {

// The same numbers from the same seed everywhere, which the standard distributions do not promise.
// Draw once per statement, or inside braces: the order of a call's arguments is up to the compiler.
class Random {
 public:
  explicit Random(std::uint32_t seed) : state_(seed) {}

  std::uint32_t seed();  // for another generator
  double unit();         // from 0 up to 1
  double between(double low, double high) { return low + (high - low) * unit(); }
  double spread(double reach) { return between(-reach, reach); }
  bool chance(double probability) { return unit() < probability; }

 private:
  std::uint32_t state_;
};

// Smooth noise between about -1 and 1, with features one unit across.
// With a period it repeats along x after that many units.
double noise(double x, double y, std::uint32_t seed, int period = 0);

// Octaves of noise, each twice as fine and half as strong as the one before.
double fractal_noise(double x, double y, std::uint32_t seed, int octaves, int period = 0);

}  // namespace bake
