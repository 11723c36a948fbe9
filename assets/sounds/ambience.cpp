/*
 * Mixes two long background loops from synthesised layers. The day lays a fixed timetable of calls
 * over a bed of filtered noise, and each call is sung afresh from the random source. The night
 * sends noise through filters that follow a single curve of gusts. Both draw on the caller's
 * generator, so a change in the order of the layers changes the sound too.
 */
#include "sounds/ambience.h"

#include <cmath>

#include "sounds/mastering.h"
#include "sounds/sources.h"

namespace bake::sound {
namespace {

// Closing the loop in mastering blends the last tenth of a second into the first, which leaves a
// round of 20 seconds.
constexpr double kSeconds = 20 + kLoopOverlap;

// Both fades are shares of the length, so a note keeps its shape: one of 0.1 seconds rises over
// 0.025 and sinks over 0.045.
Signal note(double seconds, const Curve& hertz) {
  return tone(seconds, hertz).layer(tone(seconds, hertz * 2), 0.06).fade(seconds * 0.25, seconds * 0.45);
}

// A quick run of notes, no two alike.
Signal warble(Random& random) {
  Signal song(1.8);
  // The last note starts before 1.3 seconds at the latest and lasts up to 0.14, so it fits well
  // within the 1.8.
  const double end = random.between(0.8, 1.3);
  for (double time = 0; time < end;) {
    const double length = random.between(0.05, 0.14);
    const double hertz = random.between(2300, 4200);
    const Curve bend = {{0, 1 + random.spread(0.25)}, {0.4, 1}, {1, 1 + random.spread(0.3)}};
    song.layer(note(length, bend * hertz), random.between(0.5, 1), time);
    time += length + random.between(0.02, 0.06);
  }
  return song;
}

// One falling note, repeated fast, that swells and sinks.
Signal trill(Random& random) {
  constexpr int kNotes = 16;
  const double hertz = random.between(4600, 5400);
  Signal song(1.4);
  for (int n = 0; n < kNotes; ++n) {
    // Runs from 1/17 to 16/17, because the swell is zero at 0 and 1 and would silence a note
    // there.
    const double place = (n + 1.0) / (kNotes + 1);
    song.layer(note(0.04, glide(1.2, 0.75) * (hertz * (1 - 0.15 * place))), swell(0.6).at(place), n * 0.058);
  }
  return song;
}

// Three sharp calls.
Signal chirps(Random& random) {
  const Curve hook = Curve{{0, 0.7}, {0.3, 1.15}, {1, 0.8}} * random.between(3400, 4000);
  Signal song(1.1);
  for (const double time : {0.0, 0.21, 0.46}) song.layer(note(0.075, hook), random.between(0.7, 1), time);
  return song;
}

// A slow, fluting call that slides up and is answered lower down.
Signal whistle(Random& random) {
  const double hertz = random.between(1650, 1900);
  return Signal(1.5)
      .layer(note(0.34, Curve{{0, 0.85}, {0.4, 1.18}, {1, 1.22}} * hertz), 1)
      .layer(note(0.16, glide(1.02, 0.96) * hertz), 0.7, 0.44)
      .layer(note(0.3, glide(1, 0.9) * hertz).pulse(28, 0.5), 0.7, 0.66);
}

struct Song {
  double start;
  Signal (*sing)(Random&);
  double nearness;
};

// The first call starts at 0.4 and the last, 1.1 seconds long before its echo, at 18.7, so the
// calls themselves keep clear of the stretches that the loop blends.
constexpr Song kSongs[] = {
    {0.4, warble, 0.8},  {1.5, chirps, 0.3},   {2.9, whistle, 0.5},  {4.2, trill, 0.45},
    {5.7, warble, 0.3},  {7.0, chirps, 0.8},   {8.3, warble, 1},     {9.4, whistle, 0.2},
    {11.3, trill, 0.25}, {12.1, chirps, 0.45}, {13.5, warble, 0.6},  {14.9, whistle, 0.6},
    {16.2, trill, 0.7},  {17.3, warble, 0.25}, {18.7, chirps, 0.35},
};

}  // namespace

Signal birds(Random& random) {
  Signal field(kSeconds);
  field.layer(noise(random, kSeconds).band_pass(2200, 0.5).low_pass(6000).flutter(random, 0.6, 0.4), 0.035)
      .layer(noise(random, kSeconds).low_pass(380).high_pass(90).flutter(random, 0.4, 0.3), 0.08);
  // Nearness sets the level and, in reverse, the share of echo: 1 gives 0.15 and 0.2 gives 0.51.
  for (const Song& song : kSongs) {
    // The farther the bird, the more of it arrives from the trees around.
    field.layer(song.sing(random).echo(random, 0.4, std::lerp(0.6, 0.15, song.nearness)), song.nearness,
                song.start);
  }
  return field;
}

Signal night_wind(Random& random) {
  // Stronger wind is also higher, so one curve steers both. It ends where it began.
  const Curve gusts = {{0, 0.62},   {0.1, 0.85},  {0.16, 0.74}, {0.24, 1},   {0.36, 0.6},  {0.45, 0.55},
                       {0.56, 0.8}, {0.62, 0.68}, {0.73, 0.95}, {0.8, 0.88}, {0.92, 0.56}, {1, 0.62}};
  // The band follows the gusts: with 640 hertz it moves between 352 in the weakest and 640 in the
  // strongest.
  const auto howl = [&](double hertz, double resonance) {
    return noise(random, kSeconds)
        .band_pass(gusts * hertz, resonance)
        .low_pass(hertz * 2)
        .flutter(random, 0.9, 0.5);
  };
  // The last shaping covers the whole mix. The high hiss has been shaped once already, so it
  // follows the square of the gusts and drops to 0.3 where the rest is at 0.55.
  return Signal(kSeconds)
      .layer(noise(random, kSeconds).low_pass(gusts * 520).high_pass(60).flutter(random, 3, 0.2), 1)
      .layer(howl(640, 22), 0.8)
      .layer(howl(1090, 30), 0.4)
      .layer(noise(random, kSeconds).band_pass(4200, 0.8).flutter(random, 5, 0.35).shape(gusts), 0.13)
      .shape(gusts);
}

}  // namespace bake::sound
