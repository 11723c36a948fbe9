/*
 * Makes raw signals from two beginnings, random noise and summed sines, and builds the struck,
 * blown and crackling sounds out of them with the treatments of Signal. Chance comes from the
 * Random passed in, so the order of draws is part of the result: one more draw changes those that
 * follow.
 */
#include "sounds/sources.h"

#include <cmath>

namespace bake::sound {

Signal noise(Random& random, double seconds) {
  Signal signal(seconds);
  for (double& sample : signal.samples()) sample = random.spread(1);
  return signal;
}

Signal tone(double seconds, const Curve& hertz, int overtones) {
  Signal signal(seconds);
  double angle = 0;
  for (int i = 0; i < signal.size(); ++i) {
    for (int n = 1; n <= overtones + 1; ++n) signal[i] += std::sin(n * angle) / (n * std::sqrt(n));
    angle += kTurn * hertz.pitch_at(signal.place_of(i)) / kRate;
  }
  return signal;
}

Signal ring(double seconds, double hertz, std::initializer_list<double> ratios) {
  Signal signal(seconds);
  for (const double ratio : ratios) {
    // A partial at ratio 4 enters at a quarter of the level and dies away in half the time.
    signal.layer(tone(seconds, hertz * ratio).decay(seconds / 4 / std::sqrt(ratio)), 1 / ratio);
  }
  return signal;
}

Signal scatter(Random& random, double seconds, const Curve& per_second,
               const std::function<Signal()>& grain) {
  constexpr double kTick = 0.0005;
  Signal signal(seconds);
  for (double time = 0; time < seconds; time += kTick) {
    // Each tick of half a millisecond is one chance: at 200 per second a grain starts with
    // probability 0.1. Above 2000 per second the rate can rise no further.
    if (random.unit() >= per_second.at(time / seconds) * kTick) continue;
    const double strength = random.between(0.35, 1);
    signal.layer(grain(), strength * strength, time);
  }
  return signal.fade(0, 0.01);
}

Signal burst(Random& random, double seconds, const Curve& hertz, double resonance) {
  return noise(random, seconds).band_pass(hertz, resonance).decay(seconds / 4.5);
}

Signal thump(double seconds, double hertz) {
  // Multiples of `hertz` along the length: for 60 the pitch starts at 216 and ends at 48.
  const Curve drop = {{0, 3.6}, {0.07, 1.8}, {0.3, 1.1}, {1, 0.8}};
  return tone(seconds, drop * hertz).decay(seconds / 4.5).drive(1.8);
}

Signal whoosh(Random& random, double seconds, const Sweep& sweep) {
  const Curve hertz = {{0, sweep.from}, {sweep.peak, sweep.top}, {1, sweep.to}};
  return Signal(seconds)
      .layer(noise(random, seconds).band_pass(hertz, sweep.resonance).low_pass(hertz * 2.5), 1)
      .layer(noise(random, seconds).band_pass(hertz * 0.4, 1.5).low_pass(hertz), 0.5)
      .shape(swell(sweep.peak));
}

Signal rustle(Random& random, double seconds) {
  return noise(random, seconds)
      .band_pass(2400, 0.7)
      .low_pass(7000)
      .flutter(random, 90, 0.9)
      .shape(swell(0.25));
}

Signal rumble(Random& random, double seconds, const Curve& hertz) {
  return noise(random, seconds).low_pass(hertz).high_pass(45).flutter(random, 17, 0.55).drive(1.6);
}

Signal crackle(Random& random, double seconds, const Curve& per_second, double hertz) {
  return scatter(random, seconds, per_second, [&] {
    // Drawn in a statement of its own, because C++ doesn't fix the order in which a call's
    // arguments are evaluated.
    const double length = random.between(0.002, 0.008);
    return burst(random, length, hertz * random.between(0.5, 1.7), 1.5);
  });
}

}  // namespace bake::sound
