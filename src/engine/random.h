#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <random>

namespace korvath {

// The standard distributions differ between libraries; these do not, so a seed means the same everywhere.
class Random {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}

  // From `low` up to, but not including, `high`.
  double real(double low, double high) {
    return low + (high - low) * (static_cast<double>(engine_() >> 11U) * 0x1p-53);
  }

  // From `low` to `high`, both included.
  int integer(int low, int high) { return low + static_cast<int>(real(0, high - low + 1)); }

  template <class Range>
  auto pick(const Range& choices) {
    return std::data(choices)[integer(0, static_cast<int>(std::size(choices)) - 1)];
  }

  template <class T>
  T pick(std::initializer_list<T> choices) {
    return pick<std::initializer_list<T>>(choices);
  }

 private:
  std::mt19937_64 engine_;
};

// Separate streams, so that neither the effects nor the sound setting can change a fight.
struct RandomStreams {
  explicit RandomStreams(std::uint64_t seed) : rules(seed * 3), effects(seed * 3 + 1), sounds(seed * 3 + 2) {}

  Random rules;
  Random effects;
  Random sounds;
};

}  // namespace korvath
