/*
 * Treats a buffer of samples in place with filters, envelopes, saturation and echo. The three pass
 * filters share one routine and differ in which of its outputs they keep. Curves are read by
 * place, from 0 to 1 along the signal, so one curve stretches to any length. Layering and drive
 * measure a peak first, so moving them within a chain can change the result.
 */
#include "sounds/signal.h"

#include <algorithm>
#include <cmath>

namespace bake::sound {
namespace {

constexpr int kSamplesPerTuning = 16;
constexpr int kReflections = 96;

struct FilterOutputs {
  double low;
  double band;
  double high;
};

// A state-variable filter, which stays stable however fast it is swept.
Signal& filter(Signal& signal, const Curve& hertz, double resonance, double FilterOutputs::*output) {
  const double damping = 1 / resonance;
  double tuning = 0;
  double scale = 0;
  double band_state = 0;
  double low_state = 0;
  for (int i = 0; i < signal.size(); ++i) {
    if (i % kSamplesPerTuning == 0) {
      tuning = std::tan(std::numbers::pi * hertz.pitch_at(signal.place_of(i)) / kRate);
      // Solves for the high output with this sample's own feedback included, so that no delay
      // enters the loop. At 1000 Hz and resonance 0.7, tuning is about 0.071 and scale about 0.90.
      scale = 1 / (1 + tuning * (tuning + damping));
    }
    const double high = (signal[i] - (damping + tuning) * band_state - low_state) * scale;
    const double band = tuning * high + band_state;
    const double low = tuning * band + low_state;
    band_state = band + tuning * high;
    low_state = low + tuning * band;
    signal[i] = FilterOutputs{low, band, high}.*output;
  }
  return signal;
}

double ease(double share) {
  return share * share * (3 - 2 * share);
}

}  // namespace

double Signal::peak() const {
  double highest = 0;
  for (const double sample : samples_) highest = std::max(highest, std::abs(sample));
  return highest;
}

Signal& Signal::layer(const Signal& other, double level, double start) {
  const double other_peak = other.peak();
  // A silent layer has no peak to scale by and would divide by zero. A start past the end makes
  // count negative, and nothing is mixed.
  if (other_peak == 0) return *this;
  const double factor = level / other_peak;
  const int offset = samples_in(start);
  const int count = std::min(other.size(), size() - offset);
  for (int i = 0; i < count; ++i) samples_[offset + i] += other[i] * factor;
  return *this;
}

Signal& Signal::low_pass(const Curve& hertz, double resonance) {
  return filter(*this, hertz, resonance, &FilterOutputs::low);
}

Signal& Signal::high_pass(const Curve& hertz, double resonance) {
  return filter(*this, hertz, resonance, &FilterOutputs::high);
}

Signal& Signal::band_pass(const Curve& hertz, double resonance) {
  return filter(*this, hertz, resonance, &FilterOutputs::band);
}

Signal& Signal::smooth(double time) {
  const double share = 1 - std::exp(-1 / (time * kRate));
  // Once in each direction, so that the two delays cancel.
  for (int pass = 0; pass < 2; ++pass) {
    // Starting from the first sample avoids a ramp up from zero, but needs a signal that isn't
    // empty. The second reversal restores the order.
    double average = samples_.front();
    for (double& sample : samples_) sample = average += (sample - average) * share;
    std::ranges::reverse(samples_);
  }
  return *this;
}

Signal& Signal::gain(double factor) {
  for (double& sample : samples_) sample *= factor;
  return *this;
}

Signal& Signal::shape(const Curve& loudness) {
  for (int i = 0; i < size(); ++i) {
    const double level = loudness.at(place_of(i));
    samples_[i] *= level * level;
  }
  return *this;
}

Signal& Signal::decay(double time) {
  const double loss = std::exp(-1 / (time * kRate));
  double level = 1;
  for (double& sample : samples_) sample *= level *= loss;
  // The short rise softens the click of a sudden start. The last third is eased to zero because
  // the exponential alone never gets there.
  return fade(0.0003, seconds() / 3);
}

Signal& Signal::fade(double in, double out) {
  const int in_count = std::min(samples_in(in), size());
  const int out_count = std::min(samples_in(out), size());
  for (int i = 0; i < in_count; ++i) samples_[i] *= ease(static_cast<double>(i) / in_count);
  for (int i = 0; i < out_count; ++i) samples_[size() - 1 - i] *= ease(static_cast<double>(i) / out_count);
  return *this;
}

Signal& Signal::pulse(const Curve& hertz, double depth) {
  double turns = 0;
  for (int i = 0; i < size(); ++i) {
    samples_[i] *= 1 - depth * (0.5 + 0.5 * std::cos(kTurn * turns));
    turns += hertz.at(place_of(i)) / kRate;
  }
  return *this;
}

Signal& Signal::flutter(Random& random, double hertz, double depth) {
  const Signal line = wander(random, seconds(), hertz);
  for (int i = 0; i < size(); ++i) {
    const double level = 1 - depth * (0.5 + 0.5 * line[i]);
    samples_[i] *= level * level;
  }
  return *this;
}

Signal& Signal::drive(double amount) {
  // The loudest sample becomes `amount` before the tanh, so 1.8 ends near 0.95 whatever the level
  // was. The signal must not be silent.
  const double factor = amount / peak();
  for (double& sample : samples_) sample = std::tanh(sample * factor);
  return *this;
}

Signal& Signal::echo(Random& random, double time, double level) {
  constexpr double kFirstReflection = 0.011;
  Signal reflections(seconds());
  double energy = 0;
  for (int n = 0; n < kReflections; ++n) {
    // One reflection falls at random within each of 96 equal slots, so they cover the whole time
    // without a regular beat.
    const double share = (n + random.unit()) / kReflections;
    const int delay = samples_in(kFirstReflection + share * time);
    const double strength = std::copysign(std::exp(-4 * share), random.spread(1));
    energy += strength * strength;
    for (int i = delay; i < size(); ++i) reflections[i] += samples_[i - delay] * strength;
  }
  // Dividing by the root of the energy evens out the strengths that were drawn. Up to here
  // samples_ is only read, so reflections are not themselves reflected.
  reflections.low_pass(4500).high_pass(180).gain(level / std::sqrt(energy));
  for (int i = 0; i < size(); ++i) samples_[i] += reflections[i];
  return fade(0, std::min(time, seconds()) / 3);
}

Signal wander(Random& random, double seconds, double hertz) {
  Signal line(seconds);
  double to = random.spread(1);
  for (int start = 0; start < line.size();) {
    const double from = to;
    to = random.spread(1);
    // A stretch lasts half to one and a half periods, 5.6 to 16.7 ms at 90 Hz, and begins at the
    // value where the last one ended.
    const int length = samples_in(random.between(0.5, 1.5) / hertz);
    for (int i = 0; i < length && start + i < line.size(); ++i) {
      line[start + i] = from + (to - from) * ease(static_cast<double>(i) / length);
    }
    start += length;
  }
  return line;
}

}  // namespace bake::sound
