#pragma once

#include <random>

namespace bake::sound {

// The standard distributions differ between libraries, and the bake must not.
class Random {
 public:
  explicit Random(unsigned seed) : engine_(seed) {}

  double unit() { return static_cast<double>(engine_()) / 0x1p32; }
  double between(double low, double high) { return low + (high - low) * unit(); }
  double spread(double reach) { return between(-reach, reach); }

 private:
  std::mt19937 engine_;
};

}  // namespace bake::sound
