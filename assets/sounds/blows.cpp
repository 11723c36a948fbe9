/*
 * Builds swings and impacts by stacking short noises, thumps and rings, each with its own level
 * and start. A weight makes a swing or punch longer and lower by moving between a light and a
 * heavy setting. The bigger hits contain the smaller ones: the sharp strike holds a punch, the
 * finisher two, and the technique hit a finisher, so a change to the punch is heard in all of
 * them.
 */
#include "sounds/blows.h"

#include <cmath>

#include "sounds/sources.h"

namespace bake::sound {

Signal swing(Random& random, double weight) {
  // A blow lands about a tenth of a second after its swing begins; the air is loudest just before.
  constexpr double kLoudestAt = 0.075;
  // The whoosh takes its peak as a share of the length, 0.47 at weight 0 and 0.28 at weight 1,
  // which keeps it at the same moment.
  const double seconds = std::lerp(0.16, 0.27, weight);
  const double top = std::lerp(2500, 1050, weight);
  return Signal(seconds)
      .layer(whoosh(random, seconds, {top / 4, top, top / 3.5, kLoudestAt / seconds, 3}), 1)
      .layer(rustle(random, seconds * 0.6), 0.14);
}

Signal punch(Random& random, double weight) {
  const double seconds = std::lerp(0.17, 0.36, weight);
  const double slap = std::lerp(2300, 1300, weight);
  // The crackle's level is 0.7 times the weight, so the lightest punch has none. The drive comes
  // before the echo, which keeps the tail undistorted.
  return Signal(seconds)
      .layer(burst(random, 0.008, 5000), 0.9)
      .layer(thump(seconds * 0.9, std::lerp(118, 66, weight)), 0.6)
      .layer(burst(random, seconds * 0.45, glide(slap, slap / 2.5)).low_pass(glide(10000, 2500)), 1.2, 0.002)
      .layer(burst(random, seconds * 0.7, glide(520, 220), 1.4).low_pass(1500), 0.9, 0.008)
      .layer(crackle(random, seconds * 0.4, glide(600, 100), 2200).decay(0.035), 0.7 * weight, 0.012)
      .drive(std::lerp(2.2, 3.4, weight))
      .echo(random, seconds * 0.6, 0.16);
}

Signal sharp_strike(Random& random, double weight) {
  // Thins out the punch's thump, which lies between 66 and 118 hertz.
  const Signal body = punch(random, weight).high_pass(120);
  return Signal(body.seconds())
      .layer(body, 0.8)
      .layer(burst(random, 0.07, glide(5200, 2400), 2.5), 1)
      .layer(ring(0.08, std::lerp(980, 640, weight), {1, 1.7, 2.9}), 0.4)
      .drive(1.6);
}

Signal finisher_hit(Random& random) {
  // A light punch leads the full one by 22 milliseconds, so the two are heard as one blow with a
  // sharp front.
  return Signal(0.55)
      .layer(punch(random, 0.2), 0.6)
      .layer(punch(random, 1), 1, 0.022)
      .layer(thump(0.5, 50), 0.45, 0.022)
      .layer(whoosh(random, 0.5, {2600, 1600, 300, 0.1}), 0.35, 0.04)
      .drive(1.5)
      .echo(random, 0.35, 0.22);
}

Signal technique_hit(Random& random) {
  return Signal(0.75)
      .layer(finisher_hit(random), 1)
      .layer(noise(random, 0.7).low_pass(glide(7000, 350)).flutter(random, 45, 0.5).decay(0.2), 0.9, 0.02)
      .layer(rumble(random, 0.72, glide(320, 110)).decay(0.3), 0.6, 0.03)
      .layer(tone(0.4, glide(900, 70), 3).decay(0.1), 0.3, 0.01)
      .drive(1.7);
}

Signal block(Random& random) {
  return Signal(0.16)
      .layer(burst(random, 0.01, 3800), 0.8)
      .layer(ring(0.11, 430, {1, 1.58, 2.44, 3.9}), 1)
      .layer(ring(0.16, 1870, {1, 1.47, 2.09}), 0.3)
      .layer(burst(random, 0.05, 900, 1.5), 0.6)
      .layer(thump(0.07, 150), 0.4)
      .drive(1.8);
}

}  // namespace bake::sound
