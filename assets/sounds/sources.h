#pragma once

#include <functional>
#include <initializer_list>

#include "sounds/signal.h"

// The raw materials that recipes are layered from.
namespace bake::sound {

Signal noise(Random& random, double seconds);

// A sine, with as many overtones as asked for, each softer than the last.
Signal tone(double seconds, const Curve& hertz, int overtones = 0);

// Something struck: its partials lie at these ratios of `hertz`, and the higher ones die sooner.
Signal ring(double seconds, double hertz, std::initializer_list<double> ratios);

// Short grains strewn at random, most of them soft and a few loud.
Signal scatter(Random& random, double seconds, const Curve& per_second, const std::function<Signal()>& grain);

// A burst of noise about one frequency: a click when short and high, a slap or a scuff when longer.
Signal burst(Random& random, double seconds, const Curve& hertz, double resonance = 0.8);

// The body of a blow: a low tone that drops quickly to `hertz`.
Signal thump(double seconds, double hertz);

// Air parted by something fast: noise that sweeps from `from` through `top` to `to`, loudest at `peak`.
struct Sweep {
  double from;
  double top;
  double to;
  double peak = 0.4;
  double resonance = 2;
};
Signal whoosh(Random& random, double seconds, const Sweep& sweep);

// Cloth that flaps.
Signal rustle(Random& random, double seconds);

// An uneven low roll, with nothing above `hertz`.
Signal rumble(Random& random, double seconds, const Curve& hertz);

// Tiny snaps about one frequency: sparks, grit or splinters.
Signal crackle(Random& random, double seconds, const Curve& per_second, double hertz);

}  // namespace bake::sound
