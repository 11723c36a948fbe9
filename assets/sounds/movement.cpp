/*
 * Synthesises the sounds of moving about and of preparing a technique. Three local building
 * blocks, a footfall, a skid and a puff, are layered with whooshes, rustles and tones at staggered
 * starts, and the length given to each signal is chosen to hold its layers. The stance also
 * contains the whole hand seal, so the two change together. The recipes take their noise from the
 * caller's generator, so adding or moving a layer also alters the noise of those after it.
 */
#include "sounds/movement.h"

#include "sounds/sources.h"

namespace bake::sound {
namespace {

// A foot meets the ground every ten steps of a run. The sound starts again only once it has ended, so it
// stops just short of that.
constexpr double kStrideSeconds = 9.3 / 60;

// A sole on packed earth.
Signal footfall(Random& random, double seconds, double hertz) {
  // The parts scale with the length: at 0.3 seconds the thump takes 0.21 and the burst 0.18.
  return Signal(seconds)
      .layer(thump(seconds * 0.7, hertz), 0.7)
      .layer(burst(random, seconds * 0.6, glide(900, 350)).low_pass(3000), 1)
      .layer(crackle(random, seconds, glide(700, 100), 3200).decay(seconds / 3), 0.3);
}

Signal skid(Random& random, double seconds) {
  return crackle(random, seconds, glide(1400, 200), 2600).shape(swell(0.15));
}

// The low pass stays at three times the band's centre, so it moves along with the sweep: 1500 when
// the band is at 500.
Signal puff(Random& random, double seconds, const Curve& hertz) {
  return noise(random, seconds).band_pass(hertz, 0.9).low_pass(hertz * 3).flutter(random, 40, 0.3);
}

}  // namespace

Signal entrance(Random& random) {
  return Signal(0.55)
      .layer(whoosh(random, 0.14, {1500, 6000, 3500, 0.3, 4}), 0.7)
      .layer(whoosh(random, 0.55, {3400, 1700, 420, 0.3, 4}).pulse(glide(34, 18), 0.5), 1)
      .layer(rustle(random, 0.4), 0.25, 0.12);
}

Signal step(Random& random) {
  // The stride is 0.155 seconds. The second layer ends at 0.035 + 0.09 = 0.125, so both fit within
  // it.
  return Signal(kStrideSeconds)
      .layer(footfall(random, 0.1, 105), 1)
      .layer(burst(random, 0.09, glide(1500, 2400)).low_pass(5000).fade(0.012, 0), 0.2, 0.035);
}

Signal jump(Random& random) {
  return Signal(0.26)
      .layer(footfall(random, 0.08, 120), 0.8)
      .layer(whoosh(random, 0.25, {350, 1100, 2600, 0.3}), 1, 0.01)
      .layer(rustle(random, 0.16), 0.25, 0.03);
}

Signal landing(Random& random) {
  // Two feet, the second 32 milliseconds later, lower and longer.
  return Signal(0.24)
      .layer(footfall(random, 0.14, 90), 0.8)
      .layer(footfall(random, 0.2, 72), 1, 0.032)
      .layer(rustle(random, 0.18), 0.18, 0.04);
}

Signal back_dash(Random& random) {
  // The whoosh ends lower than it starts, where that of the forward dash ends higher, which tells
  // the two apart by ear.
  return Signal(0.3)
      .layer(footfall(random, 0.07, 130), 0.5)
      .layer(whoosh(random, 0.3, {2600, 1700, 380, 0.2, 2.5}), 1)
      .layer(skid(random, 0.16), 0.22, 0.13);
}

Signal forward_dash(Random& random) {
  return Signal(0.34)
      .layer(footfall(random, 0.11, 85), 0.7)
      .layer(whoosh(random, 0.34, {380, 1500, 3600, 0.28, 2.5}), 1)
      .layer(rumble(random, 0.26, 260).shape(swell(0.2)), 0.4)
      .layer(rustle(random, 0.24), 0.2, 0.05);
}

Signal knock_down(Random& random) {
  // The body hits first, and a lighter, higher footfall at 0.125 seconds is its bounce.
  return Signal(0.48)
      .layer(footfall(random, 0.3, 58), 1)
      .layer(burst(random, 0.22, glide(420, 160)), 0.8)
      .layer(footfall(random, 0.17, 80), 0.45, 0.125)
      .layer(skid(random, 0.34), 0.14, 0.13)
      .drive(1.5);
}

Signal chakra_charge(Random& random) {
  constexpr double kSeconds = 1.2;
  const Curve rise = {{0, 70}, {0.25, 118}, {1, 165}};
  // One rising curve tunes the two tones, the noise and the rumble, so they climb together: the
  // noise band goes from 70 * 14 = 980 hertz to 2310. The last whoosh is added after the shaping,
  // so the slow rise of the others, 0.14 * 1.2 = 0.168 seconds, does not hold back its start.
  return Signal(kSeconds)
      .layer(tone(kSeconds, rise, 9), 0.6)
      .layer(tone(kSeconds, rise * 1.51, 7), 0.4)
      .layer(noise(random, kSeconds).band_pass(rise * 14, 5).pulse(glide(7, 17), 0.7), 0.7)
      .layer(rumble(random, kSeconds, rise * 3), 0.35)
      .shape({{0, 0}, {0.14, 1}, {0.6, 0.9}, {1, 0}})
      .layer(whoosh(random, 0.4, {250, 1300, 3000, 0.3}), 0.9);
}

Signal jutsu_stance(Random& random) {
  // The ring enters at 0.07, while the claps are still going, and its 0.68 seconds end exactly
  // with the signal.
  return Signal(0.75)
      .layer(hand_seal(random), 0.7)
      .layer(whoosh(random, 0.45, {700, 3000, 5200, 0.25, 5}), 0.45)
      .layer(ring(0.68, 587, {1, 1.008, 2.71, 2.73, 5.1}), 0.8, 0.07)
      .layer(tone(0.68, glide(139, 147), 4).shape(swell(0.15)), 0.4, 0.05)
      .echo(random, 0.3, 0.3);
}

Signal smoke_appear(Random& random) {
  // The puff's band shoots up within 0.08 * 0.36 = 0.03 seconds and then sinks, while that of the
  // vanishing smoke only rises.
  return Signal(0.36)
      .layer(thump(0.13, 115), 0.8)
      .layer(puff(random, 0.36, {{0, 500}, {0.08, 1700}, {1, 600}}).decay(0.09).fade(0.006, 0), 1)
      .layer(noise(random, 0.33).band_pass(6000, 1).shape(swell(0.15)), 0.12, 0.02);
}

Signal smoke_vanish(Random& random) {
  return Signal(0.32)
      .layer(thump(0.06, 210), 0.55)
      .layer(puff(random, 0.32, glide(900, 4200)).decay(0.085).fade(0.008, 0), 1);
}

Signal whirling_throw(Random& random) {
  // The second turn starts at 0.11, before the first ends at 0.19, so the whirl has no gap; it
  // ends at 0.3 with the signal.
  return Signal(0.3)
      .layer(whoosh(random, 0.19, {500, 1900, 800, 0.4, 4}), 1)
      .layer(whoosh(random, 0.19, {600, 1500, 500, 0.35, 4}), 0.75, 0.11)
      .layer(noise(random, 0.3).band_pass(420, 3).fade(0.03, 0.03), 0.2);
}

Signal hand_seal(Random& random) {
  // The thump is tied to the clap's pitch at a sixth of it, about 208 hertz for 1250.
  const auto clap = [&](double hertz) {
    return Signal(0.07)
        .layer(burst(random, 0.05, hertz, 3), 1)
        .layer(burst(random, 0.012, 4200), 0.5)
        .layer(thump(0.04, hertz / 6), 0.35);
  };
  // The claps come about 85 milliseconds apart, and the last ends at 0.172 + 0.07 = 0.242.
  return Signal(0.26)
      .layer(clap(1250), 0.9, 0.002)
      .layer(clap(1650), 0.7, 0.088)
      .layer(clap(1050), 1, 0.172)
      .layer(rustle(random, 0.24), 0.16, 0.02);
}

}  // namespace bake::sound
