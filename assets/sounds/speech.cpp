#include "sounds/speech.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "sounds/phonemes.h"
#include "sounds/sources.h"

namespace bake::sound {
namespace {

// The tongue and jaw move slowly; the breath is turned on and off fast.
constexpr double kMouthLag = 0.016;
constexpr double kBreathLag = 0.005;
constexpr double kTailSeconds = 0.035;
constexpr int kSamplesPerTuning = 32;

// The gestures of an utterance, laid out in time.
class Score {
 public:
  explicit Score(std::string_view phonemes) : gestures_(pronounce(phonemes)) {
    for (const Gesture& gesture : gestures_) seconds_ += gesture.seconds;
    gestures_.push_back({kTailSeconds, gestures_.back().formants, 0, gestures_.back().voicing});
  }

  const std::vector<Gesture>& gestures() const { return gestures_; }
  double seconds() const { return seconds_ + kTailSeconds; }

  // One quantity of every gesture, each gliding into the next.
  template <class Quantity>
  Signal track(Quantity quantity, double lag) const {
    Signal line(seconds());
    double end = 0;
    int i = 0;
    for (const Gesture& gesture : gestures_) {
      end += gesture.seconds;
      for (; i < std::min(samples_in(end), line.size()); ++i) line[i] = std::invoke(quantity, gesture);
    }
    return line.smooth(lag);
  }

 private:
  std::vector<Gesture> gestures_;
  double seconds_ = 0;
};

// The change of air flow through one beat of the vocal folds: they open slowly, snap shut at `open`, and
// the flow settles within `closing`. Both are shares of the beat.
double glottal_pulse(double phase, double open, double closing) {
  if (phase >= open) return -std::exp((open - phase) / closing) + closing;
  const double share = phase / open;
  return share * (2 - 3 * share) + closing;
}

// The throat's sound before the mouth shapes it.
Signal glottis(Random& random, const Score& score, const Voice& voice, const Delivery& delivery) {
  const Signal voicing = score.track(&Gesture::voicing, kBreathLag);
  const Signal level = score.track(&Gesture::level, kMouthLag);
  const Signal drift = wander(random, score.seconds(), 22);
  const Signal roughness = wander(random, score.seconds(), 14);
  const Signal air = noise(random, score.seconds()).high_pass(500).low_pass(7000);
  Signal tune(score.seconds());
  for (int i = 0; i < tune.size(); ++i) tune[i] = delivery.tune.pitch_at(tune.place_of(i));
  tune.smooth(kMouthLag);

  Signal source(score.seconds());
  double phase = 0;
  double jitter = 1;
  double shimmer = 1;
  bool odd_beat = false;
  for (int i = 0; i < source.size(); ++i) {
    // A narrowed mouth slows the folds, which gives each syllable a little arch of its own.
    const double hertz = voice.pitch * tune[i] * (0.88 + 0.12 * level[i]) * (1 + 0.024 * drift[i]);
    phase += hertz * jitter / kRate;
    if (phase >= 1) {
      phase -= 1;
      // A strained voice weakens every other beat, which is heard as a growl an octave down. It comes and
      // goes, or it would be taken for the pitch.
      const double rasp = voice.rasp * delivery.strain * (0.55 + 0.45 * roughness[i]);
      odd_beat = !odd_beat;
      jitter = 1 + random.spread(0.008 + 0.05 * rasp);
      shimmer = (1 + random.spread(0.06 + 0.3 * rasp)) * (odd_beat ? 1 - 0.4 * rasp : 1);
    }
    const double effort = voice.press * delivery.force.at(source.place_of(i));
    const double open = std::lerp(0.75, 0.45, effort);
    const double beat = glottal_pulse(phase, open, std::lerp(0.045, 0.008, effort)) * shimmer;
    const double leak = voice.breath * (phase < open ? 0.3 : 0.08) * (1.5 - effort);
    source[i] = std::lerp(0.4 * air[i], beat + leak * air[i], voicing[i]);
  }
  return source;
}

// One resonance of the throat and mouth. It passes low frequencies unchanged, so they can be chained.
template <class Hertz>
void resonate(Signal& signal, const Hertz& hertz_at, double bandwidth) {
  const double radius = std::exp(-std::numbers::pi * bandwidth / kRate);
  double pull = 0;
  double last = 0;
  double before_last = 0;
  for (int i = 0; i < signal.size(); ++i) {
    if (i % kSamplesPerTuning == 0) pull = 2 * radius * std::cos(kTurn * hertz_at(i) / kRate);
    signal[i] = (1 - pull + radius * radius) * signal[i] + pull * last - radius * radius * before_last;
    before_last = last;
    last = signal[i];
  }
}

void apply_formants(Signal& signal, const Score& score, const Voice& voice) {
  // The three lowest formants tell the vowel. They are wide enough to catch a high voice's sparse harmonics.
  constexpr std::array kBandwidths = {120.0, 130.0, 170.0};
  for (std::size_t n = 0; n < kBandwidths.size(); ++n) {
    const Signal hertz = score.track([n](const Gesture& gesture) { return gesture.formants[n]; }, kMouthLag);
    resonate(
        signal, [&](int i) { return hertz[i] * voice.tract; }, kBandwidths[n]);
  }
  // The rest are those of a plain tube. Leaving them out would dull everything above the third.
  for (double hertz = 3500 * voice.tract; hertz < kRate / 2.0; hertz += 1000 * voice.tract) {
    resonate(
        signal, [hertz](int) { return hertz; }, hertz * 0.06);
  }
  signal.low_pass(5200 * voice.tract).high_pass(voice.pitch * 0.6);

  // A raised voice rings about its third and fourth formants, which is what carries it over the blows.
  const Signal ring = Signal(signal).band_pass(3000 * voice.tract, 2.5);
  for (int i = 0; i < signal.size(); ++i) signal[i] += ring[i] * voice.press;
}

void apply_muffling(Signal& signal, const Score& score) {
  const Signal muffling = score.track(&Gesture::muffling, kBreathLag);
  const Signal through_the_nose = Signal(signal).low_pass(450);
  for (int i = 0; i < signal.size(); ++i) signal[i] = std::lerp(signal[i], through_the_nose[i], muffling[i]);
}

// Harmonics that cross a formant would leap out, so the level is evened first and then set by the gestures.
void apply_levels(Signal& signal, const Score& score) {
  Signal power = signal;
  for (double& sample : power.samples()) sample *= sample;
  power.smooth(0.008);
  const Signal level = score.track(&Gesture::level, kBreathLag);
  for (int i = 0; i < signal.size(); ++i) signal[i] *= level[i] / std::sqrt(power[i] + 1e-12);
}

void add_hisses(Signal& signal, Random& random, const Score& score, const Voice& voice) {
  constexpr double kVowelPeak = 3;
  double start = 0;
  for (const Gesture& gesture : score.gestures()) {
    if (const Hiss& hiss = gesture.hiss; hiss.level > 0) {
      const double seconds = gesture.seconds + kBreathLag * 2;
      Signal air = noise(random, seconds).band_pass(hiss.hertz * voice.tract, hiss.resonance).low_pass(10000);
      signal.layer(air.fade(gesture.seconds / 4, seconds / 2), hiss.level * kVowelPeak, start);
    }
    start += gesture.seconds;
  }
}

}  // namespace

Signal speak(Random& random, const Voice& voice, std::string_view phonemes, const Delivery& delivery) {
  const Score score(phonemes);
  Signal signal = glottis(random, score, voice, delivery);
  apply_formants(signal, score, voice);
  apply_muffling(signal, score);
  apply_levels(signal, score);
  add_hisses(signal, random, score, voice);
  return signal.shape(delivery.force).fade(0.006, 0).drive(0.8).echo(random, 0.09, 0.13);
}

}  // namespace bake::sound
