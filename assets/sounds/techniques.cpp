/*
 * Builds each effect by mixing generated textures onto a blank signal and then shaping the mix.
 * Small helpers make the recurring textures, such as spinning air, fire, arcs and knocking stones,
 * and the public functions choose their length, curves and loudness. Order within a chain matters:
 * a shape, drive or echo acts on what was layered before it, and later layers escape it.
 * Randomness comes from the caller's generator, so adding or moving a call that draws from it
 * alters what follows.
 */
#include "sounds/techniques.h"

#include <cmath>

#include "sounds/mastering.h"
#include "sounds/sources.h"
#include "sounds/speech.h"

namespace bake::sound {
namespace {

// A cast lasts 48 steps.
constexpr double kCastSeconds = 0.8;

// Air that whistles at `hertz` while it goes round `turns` times a second.
Signal vortex(Random& random, double seconds, const Curve& hertz, const Curve& turns) {
  // Each call draws fresh noise, so the bands do not move in step. The low-pass stays an octave
  // above the band: a ratio of 1.52 at 1000 hertz gives a band at 1520 and a cut at 3040.
  const auto whistle = [&](double ratio, double resonance) {
    return noise(random, seconds).band_pass(hertz * ratio, resonance).low_pass(hertz * (ratio * 2));
  };
  // The two narrow bands whistle and the two broad ones add plain air. The pulse comes last so
  // that all four swell together.
  return Signal(seconds)
      .layer(whistle(1, 16), 1)
      .layer(whistle(1.52, 22), 0.6)
      .layer(whistle(2.3, 2), 0.45)
      .layer(whistle(0.4, 1.5), 0.7)
      .pulse(turns, 0.7);
}

// Only the roaring body follows `hertz`. The hiss and the pops keep their own pitch, so a falling
// curve dulls the fire without losing its spatter.
Signal blaze(Random& random, double seconds, const Curve& hertz) {
  return Signal(seconds)
      .layer(noise(random, seconds).low_pass(hertz).high_pass(70).flutter(random, 38, 0.45).drive(3.5), 1)
      .layer(noise(random, seconds).band_pass(3500, 0.6).flutter(random, 60, 0.8), 0.13)
      .layer(crackle(random, seconds, 55, 2400), 1.3);
}

// An electric arc: a train of snaps, about `hertz` a second, whose rate and strength will not hold still.
Signal arc(Random& random, double seconds, const Curve& hertz) {
  // It must be as long as `snaps`, because the loop reads both at the same index.
  const Signal unrest = wander(random, seconds, 28);
  Signal snaps(seconds);
  double phase = 0;
  for (int i = 0; i < snaps.size(); ++i) {
    // The phase is the share of the current snap that has passed, and wrapping at 1 starts the
    // next. At 150 hertz an unrest of 1 raises the rate to 183.
    phase = std::fmod(phase + hertz.pitch_at(snaps.place_of(i)) * (1 + 0.22 * unrest[i]) / kRate, 1);
    // The snap falls from 1 to about 0.01 halfway through its cycle. The random factor changes
    // with every sample, so the grit fades along with the snap.
    snaps[i] = std::exp(-9 * phase) * (1 + random.spread(0.55));
  }
  // The snaps all push the same way, so the high-pass takes out the standing offset before the
  // drive.
  return snaps.high_pass(380).low_pass(8000).drive(3).flutter(random, 42, 0.7);
}

// Stray sparks, each a very fast falling whistle.
Signal zaps(Random& random, double seconds, const Curve& per_second) {
  return scatter(random, seconds, per_second, [&] {
    // Drawn once per spark and used for both ends of the glide: 8000 hertz falls to 2000, two
    // octaves down.
    const double top = random.between(4500, 9000);
    return tone(random.between(0.015, 0.04), glide(top, top / 4), 1).decay(0.014);
  });
}

// `hertz` steers the arc alone. `sparks` sets the zaps directly and the crackle at three times the
// rate, so 70 zaps a second come with 210 crackles.
Signal electricity(Random& random, double seconds, const Curve& hertz, const Curve& sparks) {
  return Signal(seconds)
      .layer(arc(random, seconds, hertz), 1)
      .layer(zaps(random, seconds, sparks), 0.35)
      .layer(crackle(random, seconds, sparks * 3, 5000), 0.7);
}

// The tearing sound with which a discharge begins.
Signal crack(Random& random, double seconds) {
  // Both filters slide down together, so the tear starts bright and ends dull. The short burst
  // joins before the decay and drive and shares them.
  return noise(random, seconds)
      .high_pass(glide(1400, 250))
      .low_pass(glide(13000, 2500))
      .flutter(random, 160, 0.8)
      .layer(burst(random, 0.02, 4000), 1.5)
      .decay(seconds / 3.5)
      .drive(3);
}

// Stones that knock together.
Signal stones(Random& random, double seconds, const Curve& per_second, double hertz) {
  return scatter(random, seconds, per_second, [&] {
    // One draw sets both length and pitch, so big stones sound longer and lower. At 800 hertz,
    // size 2 gives 90 ms at 400 hertz and size 0.5 gives 22.5 ms at 1600.
    const double size = random.between(0.5, 2);
    return burst(random, 0.045 * size, hertz / size, 4).low_pass(3 * hertz / size).drive(2);
  });
}

// The rumble's cut follows the thump's pitch: for 48 hertz it sinks from 528 to 120.
Signal boom(Random& random, double seconds, double hertz) {
  return Signal(seconds)
      .layer(thump(seconds * 0.8, hertz), 1)
      .layer(rumble(random, seconds, glide(hertz * 11, hertz * 2.5)).decay(seconds / 3), 1);
}

// The partials at 1 and 1.004 beat slowly against each other, about twice a second at 523 hertz.
Signal chime(double seconds, double hertz) {
  return ring(seconds, hertz, {1, 1.004, 2, 3.01, 4.2}).fade(0.006, 0);
}

}  // namespace

Signal wind_gather(Random& random) {
  // The wind climbs in pitch and spin, holds its strength until 0.88 of the cast, about 0.7
  // seconds, and is silent at the end. The whoosh is added after the shape and keeps its full
  // start.
  return vortex(random, kCastSeconds, {{0, 330}, {0.6, 950}, {1, 1250}}, glide(6, 22))
      .shape({{0, 0.55}, {0.2, 0.9}, {0.88, 1}, {1, 0}})
      .layer(whoosh(random, 0.25, {2400, 1200, 400, 0.25}), 0.5);
}

Signal wind_grind(Random& random) {
  constexpr double kSeconds = 0.9;
  // The vortex and the rumble pulse at the same gliding rate, so they grind as one. The whoosh and
  // the thump follow the shape, which would otherwise soften their attack.
  return Signal(kSeconds)
      .layer(vortex(random, kSeconds, {{0, 900}, {0.15, 1500}, {1, 800}}, glide(32, 22)).drive(2), 1)
      .layer(rumble(random, kSeconds, 300).pulse(glide(32, 22), 0.8), 0.6)
      .shape({{0, 0.6}, {0.08, 1}, {0.75, 0.9}, {1, 0}})
      .layer(whoosh(random, 0.22, {600, 3600, 1200, 0.2}), 1)
      .layer(thump(0.2, 80), 0.6);
}

Signal whirlstar_spin_up(Random& random) {
  constexpr double kSeconds = 1.25;
  // Both layers take their pitch from this curve, so they climb in parallel: at its end they stand
  // at 1650 and 4200 hertz.
  const Curve whine = {{0, 1100}, {0.5, 2500}, {1, 3000}};
  return Signal(kSeconds)
      .layer(vortex(random, kSeconds, whine * 0.55, glide(12, 36)), 1)
      .layer(noise(random, kSeconds).band_pass(whine * 1.4, 60).pulse(glide(12, 36), 0.4), 0.45)
      .shape({{0, 0.3}, {0.15, 0.85}, {0.8, 1}, {1, 0}});
}

Signal whirlstar_storm(Random& random) {
  // The overlap comes on top of the 0.8 seconds of the loop. The pitch returns to the 430 hertz it
  // began with, so that the seam does not jump.
  constexpr double kSeconds = 0.8 + kLoopOverlap;
  return Signal(kSeconds)
      .layer(vortex(random, kSeconds, {{0, 430}, {0.45, 640}, {0.9, 430}}, 10), 1)
      .layer(rumble(random, kSeconds, 240), 0.45);
}

Signal whirlstar_blades(Random& random) {
  constexpr double kSeconds = 0.5 + kLoopOverlap;
  const auto blade = [&] {
    // One draw scales the whole sweep, so blades differ in pitch but not in character. At 45 a
    // second and 60 ms each, between two and three sound at once on average.
    const double top = random.between(3000, 6500);
    return whoosh(random, 0.06, {top, top * 0.8, top * 0.45, 0.25, 9});
  };
  return Signal(kSeconds)
      .layer(vortex(random, kSeconds, 2100, 30), 0.7)
      .layer(scatter(random, kSeconds, 45, blade), 1);
}

// The finisher's flame is gone 26 steps after it flares and silences its side's techniques then, so this has
// died away by that time. The fireball plays it round and round, and there the dying and flaring again are
// heard as the fire breathing.
Signal flame(Random& random) {
  // At 60 steps a second 26 steps are 0.433 seconds, so there is little room to lengthen this.
  constexpr double kSeconds = 0.42;
  return blaze(random, kSeconds, {{0, 650}, {0.2, 1900}, {0.6, 1200}, {1, 750}})
      .shape({{0, 0.65}, {0.1, 1}, {0.8, 0.9}, {1, 0}})
      .layer(whoosh(random, 0.22, {200, 900, 400, 0.3}), 0.5)
      .fade(0.006, 0.02);
}

// The blaze darkens from 4500 to 260 hertz as the fireball spends itself. The echo follows the
// drive, so the reflections are not distorted again.
Signal explosion(Random& random) {
  return Signal(1.05)
      .layer(burst(random, 0.07, glide(3500, 900)), 1)
      .layer(boom(random, 1, 48), 1)
      .layer(blaze(random, 1.05, {{0, 4500}, {0.25, 1000}, {1, 260}}).decay(0.3), 1.3)
      .drive(2.2)
      .echo(random, 0.5, 0.25);
}

// The snaps and sparks quicken through the cast. The crack stays outside the shape, so it opens
// the sound at full strength.
Signal lightning_gather(Random& random) {
  return electricity(random, kCastSeconds, glide(55, 150), glide(15, 70))
      .shape({{0, 0.55}, {0.4, 0.85}, {0.9, 1}, {1, 0}})
      .layer(crack(random, 0.09), 0.7);
}

Signal lightning_run(Random& random) {
  // The run lasts 24 steps at most, so one playing covers it without a gap.
  constexpr double kSeconds = 0.42;
  // The arc starts at 150 snaps a second, the rate at which lightning_gather ends, so the run
  // carries on from the cast.
  return electricity(random, kSeconds, glide(150, 175), 80)
      .layer(whoosh(random, kSeconds, {900, 2600, 1500}), 0.4)
      .fade(0.01, 0.04);
}

Signal lightning_strike(Random& random) {
  constexpr double kSeconds = 0.9;
  // The reverse of the gathering: the rates start high and run down as the charge is spent.
  return electricity(random, kSeconds, {{0, 260}, {0.2, 150}, {1, 85}}, glide(110, 25))
      .shape({{0, 1}, {0.7, 0.85}, {1, 0}})
      .layer(crack(random, 0.28), 1.5)
      .layer(thump(0.25, 78), 0.8)
      .drive(1.6);
}

Signal beast_storm(Random& random) {
  // The rates and pitches are constant, so the loop's end matches its beginning.
  constexpr double kSeconds = 0.85 + kLoopOverlap;
  return Signal(kSeconds)
      .layer(electricity(random, kSeconds, 68, 18), 1)
      .layer(rumble(random, kSeconds, 210), 0.5);
}

Signal beast_roar(Random& random) {
  // A tract of 0.66 lowers every formant by a third, which suggests a throat much larger than a
  // man's.
  constexpr Voice kBeast = {.pitch = 74, .tract = 0.66, .breath = 0.5, .rasp = 0.9, .press = 1};
  const Delivery roar = {.tune = {{0, 0.7}, {0.35, 1.35}, {0.7, 1.2}, {1, 0.65}},
                         .force = {{0, 0.4}, {0.3, 1}, {0.7, 0.9}, {1, 0.2}},
                         .strain = 1};
  // The phonemes add up to 1.1 seconds, and the tail that speak adds brings it to 1.135, within
  // the 1.2 seconds below.
  const Signal throat = speak(random, kBeast, "r:150 o:200 a:500 o:250", roar).flutter(random, 45, 0.5);
  // The arc snaps at the roar's own pitch, from about 52 a second to 100 at its height, so the
  // buzz follows the voice.
  return Signal(1.2)
      .layer(throat, 1)
      .layer(arc(random, 1.1, roar.tune * kBeast.pitch).shape(swell(0.4)), 0.4)
      .layer(rumble(random, 1.2, 180).shape(swell(0.35)), 0.4)
      .drive(1.8)
      .echo(random, 0.4, 0.4);
}

Signal thunderbolt(Random& random) {
  // A short crack leads and the main stroke lands 55 ms later together with its boom. The
  // electricity starts at 0.05 and lasts 0.8, which just fills the 0.85 seconds.
  return Signal(0.85)
      .layer(crack(random, 0.12), 0.8)
      .layer(crack(random, 0.5), 1, 0.055)
      .layer(boom(random, 0.75, 56), 0.7, 0.055)
      .layer(electricity(random, 0.8, glide(130, 70), 50).shape({{0, 1}, {0.7, 0.8}, {1, 0}}), 0.6, 0.05)
      .drive(1.8);
}

// The bolt's last flash. The beast goes 16 steps later and silences its side's techniques, so this is over by
// then.
Signal thunder_clap(Random& random) {
  // Fifteen steps, one fewer than the 16 the beast has left.
  constexpr double kSeconds = 0.25;
  return Signal(kSeconds)
      .layer(crack(random, 0.16), 0.8)
      .layer(rumble(random, kSeconds, glide(1100, 160)).flutter(random, 14, 0.5).decay(0.09), 1)
      .layer(thump(0.2, 56), 0.5, 0.01)
      .layer(zaps(random, 0.2, glide(60, 0)), 0.18)
      .echo(random, 0.12, 0.35);
}

// The whoosh sweeps upward with the blow while the stones thin out from 130 to 15 a second.
Signal earth_uppercut(Random& random) {
  return Signal(0.5)
      .layer(boom(random, 0.4, 66), 0.9)
      .layer(whoosh(random, 0.48, {160, 650, 1500, 0.35}), 0.9, 0.02)
      .layer(stones(random, 0.45, glide(130, 15), 800).decay(0.25), 0.8)
      .drive(1.6);
}

Signal earth_leap(Random& random) {
  return Signal(0.42)
      .layer(thump(0.14, 84), 0.5)
      .layer(whoosh(random, 0.42, {260, 950, 200, 0.55, 2.5}), 1)
      .layer(rumble(random, 0.42, 220).shape(swell(0.6)), 0.55)
      .layer(stones(random, 0.3, glide(70, 10), 1100), 0.3);
}

Signal earth_crack(Random& random) {
  // The layers have separate decays: the grit goes first, then the stones, and the boom lasts
  // longest.
  return Signal(0.62)
      .layer(burst(random, 0.06, glide(2200, 700), 1.2), 1)
      .layer(boom(random, 0.62, 46), 1.1)
      .layer(stones(random, 0.55, glide(240, 40), 760).decay(0.3), 1.2)
      .layer(crackle(random, 0.3, glide(500, 60), 1800).decay(0.12), 0.5)
      .drive(2.2);
}

Signal earth_rubble(Random& random) {
  // It has no thump or boom, because this is the debris after a blow and not the blow itself.
  constexpr double kSeconds = 0.8;
  return Signal(kSeconds)
      .layer(rumble(random, kSeconds, glide(340, 130)), 0.55)
      .layer(stones(random, kSeconds, glide(130, 25), 1000), 1)
      .layer(crackle(random, kSeconds, glide(260, 50), 2800), 0.16)
      .shape({{0, 0.6}, {0.08, 1}, {0.6, 0.7}, {1, 0}});
}

Signal healing(Random& random) {
  constexpr double kSeconds = 1.1;
  // The C above middle C. The ratios below build a major chord on it with a ninth: C, E, G, C, D,
  // G.
  constexpr double kRoot = 523.25;
  Signal chord(kSeconds);
  double start = 0;
  for (const double ratio : {1.0, 1.25, 1.5, 2.0, 2.25, 3.0}) {
    // Each note starts 0.07 seconds later and is that much shorter, so all of them end together.
    // The sixth starts at 0.35 and lasts 0.75. Higher notes are quieter, or they would sound
    // shrill.
    chord.layer(chime(kSeconds - start, kRoot * ratio), 1 / std::sqrt(ratio), start);
    start += 0.07;
  }
  // A soft tone an octave below the root fills in beneath the chord.
  return chord.layer(tone(kSeconds, kRoot / 2, 2).pulse(6, 0.3).shape(swell(0.35)), 0.55)
      .layer(whoosh(random, 0.9, {3000, 6000, 8000, 0.4, 4}), 0.14)
      .echo(random, 0.45, 0.4);
}

}  // namespace bake::sound
