#pragma once

#include <numbers>
#include <vector>

#include "sounds/curve.h"
#include "sounds/random.h"

namespace bake::sound {

constexpr int kRate = 44100;
constexpr double kTurn = 2 * std::numbers::pi;

constexpr int samples_in(double seconds) {
  return static_cast<int>(seconds * kRate + 0.5);
}

// A stretch of mono sound. Every treatment works in place and returns the signal, so that a recipe reads
// as a chain. Times are in seconds, frequencies in hertz.
class Signal {
 public:
  explicit Signal(double seconds) : samples_(samples_in(seconds)) {}

  int size() const { return static_cast<int>(samples_.size()); }
  double seconds() const { return static_cast<double>(size()) / kRate; }
  double place_of(int index) const { return static_cast<double>(index) / size(); }
  double peak() const;

  double& operator[](int index) { return samples_[index]; }
  double operator[](int index) const { return samples_[index]; }
  std::vector<double>& samples() { return samples_; }
  const std::vector<double>& samples() const { return samples_; }

  // Mixes in another signal, scaled so that its peak is `level`. What passes the end is dropped.
  Signal& layer(const Signal& other, double level, double start = 0);

  Signal& low_pass(const Curve& hertz, double resonance = 0.7);
  Signal& high_pass(const Curve& hertz, double resonance = 0.7);
  Signal& band_pass(const Curve& hertz, double resonance);
  // A moving average without delay, for signals that steer others.
  Signal& smooth(double time);

  Signal& gain(double factor);
  // Follows the square of the curve, so that its straight lines are heard as even fades.
  Signal& shape(const Curve& loudness);
  // Dies away like something struck: to about a third in each `time`, and to nothing at the end.
  Signal& decay(double time);
  Signal& fade(double in, double out);
  // Beats evenly, as something that spins.
  Signal& pulse(const Curve& hertz, double depth);
  // Swells and dips by chance, as flames and gusts do.
  Signal& flutter(Random& random, double hertz, double depth);

  // Saturates. The overtones keep low sounds audible on a phone's speaker.
  Signal& drive(double amount);
  // Adds reflections that die away within `time`. The signal grows no longer.
  Signal& echo(Random& random, double time, double level);

 private:
  std::vector<double> samples_;
};

// A smooth random line between -1 and 1 that turns about `hertz` times a second.
Signal wander(Random& random, double seconds, double hertz);

}  // namespace bake::sound
