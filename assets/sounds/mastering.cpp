#include "sounds/mastering.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace bake::sound {
namespace {

constexpr double kLowestHertz = 32;

double amplitude_of(double decibels) {
  return std::pow(10, decibels / 20);
}

double loudness_of(Signal signal) {
  constexpr int kWindow = samples_in(0.1);
  // The ear, and a small speaker more so, makes little of the bass and much of the upper middle.
  const Signal presence = Signal(signal).band_pass(3200, 0.5);
  signal.high_pass(110, 0.5);
  for (int i = 0; i < signal.size(); ++i) signal[i] = std::pow(signal[i] + presence[i], 2);

  double energy = 0;
  double highest = 0;
  for (int i = 0; i < signal.size(); ++i) {
    energy += signal[i] - (i >= kWindow ? signal[i - kWindow] : 0);
    highest = std::max(highest, energy);
  }
  return std::sqrt(highest / kWindow);
}

// Bends the peaks that come near the ceiling and leaves everything quieter alone.
void limit(Signal& signal, double ceiling) {
  const double knee = ceiling * 0.6;
  const double room = ceiling - knee;
  for (double& sample : signal.samples()) {
    const double excess = std::abs(sample) - knee;
    if (excess > 0) sample = std::copysign(knee + room * std::tanh(excess / room), sample);
  }
}

// Takes the offset out along an arch, so that the two ends stay where they are.
void remove_offset(Signal& signal) {
  const double mean = std::accumulate(signal.samples().begin(), signal.samples().end(), 0.0) / signal.size();
  for (int i = 0; i < signal.size(); ++i) signal[i] -= mean * (1 - std::cos(kTurn * signal.place_of(i)));
}

void close_loop(Signal& signal) {
  constexpr int kOverlap = samples_in(kLoopOverlap);
  const int length = signal.size() - kOverlap;
  for (int i = 0; i < kOverlap; ++i) {
    // The two ends are unrelated noise, so it is their powers that must add up to one.
    const double angle = kTurn / 4 * i / kOverlap;
    signal[i] = signal[i] * std::sin(angle) + signal[length + i] * std::cos(angle);
  }
  signal.samples().resize(length);

  // Beginning where the wave lingers at zero spares the first round a click.
  const auto distance_from_zero = [&](int i) { return std::abs(signal[i - 1]) + std::abs(signal[i]); };
  int start = 1;
  for (int i = 2; i < kOverlap; ++i) {
    if (distance_from_zero(i) < distance_from_zero(start)) start = i;
  }
  std::rotate(signal.samples().begin(), signal.samples().begin() + start, signal.samples().end());
}

}  // namespace

Signal master(Signal signal, const Kind& kind) {
  signal.high_pass(kLowestHertz);
  if (kind.form == Form::one_shot) {
    signal.fade(0.0006, 0.012);
  } else {
    close_loop(signal);
  }
  signal.gain(amplitude_of(kind.loudness) / loudness_of(signal));
  limit(signal, amplitude_of(kind.ceiling));
  remove_offset(signal);
  return signal;
}

}  // namespace bake::sound
