/*
 * Turns written phonemes such as "h:30 uh:85 p:25" into the mouth positions a voice passes
 * through. Each word is looked up in a fixed table, its gestures are copied to the end of the
 * list, and a length after the colon replaces that of the first. Breath and silence get their
 * formants in a last step over the whole list, because the sound that follows isn't known while a
 * word is being read.
 */
#include "sounds/phonemes.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>

namespace bake::sound {
namespace {

using Formants = std::array<double, 3>;

// Marks formants that lend_formants has to fill in. Comparing doubles for equality works here
// because the zeros are copied and never computed.
constexpr Formants kBorrowed = {};
constexpr Formants kLips = {280, 900, 2200};
constexpr Formants kTeeth = {300, 1700, 2650};
constexpr Formants kPalate = {300, 1850, 2250};

constexpr Hiss kLipBurst = {0.3, 900, 0.8};
constexpr Hiss kTeethBurst = {0.4, 4200, 1.5};
constexpr Hiss kPalateBurst = {0.36, 1900, 3};

struct Phoneme {
  std::string_view symbol;
  std::vector<Gesture> gestures;  // a written length goes to the first
};

Phoneme vowel(std::string_view symbol, const Formants& formants, double level) {
  return {symbol, {{0.08, formants, level}}};
}

Phoneme voiced_stop(std::string_view symbol, const Formants& place, const Hiss& release) {
  return {symbol, {{0.04, place, 0.16, 1, 1}, {0.012, place, 0.4, 1, 0.3, release}}};
}

// Silence while shut, then the burst, then breath. A written length changes the closure alone:
// p:25 shuts for 25 ms and keeps the 16 ms burst and 25 ms breath, while t:0 begins at the burst.
Phoneme voiceless_stop(std::string_view symbol, const Formants& place, const Hiss& release) {
  return {symbol, {{0.04, place, 0, 0}, {0.016, place, 0.05, 0, 0, release}, {0.025, kBorrowed, 0.22, 0}}};
}

// The vowels are those of a raised voice, with the jaw lower and so the first formant higher than in talk.
const std::vector<Phoneme> kPhonemes = {
    vowel("a", {800, 1270, 2600}, 1),
    vowel("ae", {740, 1650, 2500}, 1),
    vowel("uh", {660, 1200, 2500}, 0.95),
    vowel("e", {580, 1820, 2550}, 0.95),
    vowel("er", {520, 1330, 1750}, 0.9),
    vowel("i", {370, 2100, 2750}, 0.8),
    vowel("o", {560, 900, 2500}, 0.95),
    vowel("u", {400, 880, 2350}, 0.8),
    {"y", {{0.045, {300, 2200, 2950}, 0.6}}},
    {"w", {{0.055, {320, 650, 2250}, 0.55}}},
    {"r", {{0.055, {380, 1100, 1500}, 0.6}}},
    {"l", {{0.055, {380, 1050, 2800}, 0.55, 1, 0.4}}},
    {"m", {{0.065, {270, 1000, 2200}, 0.45, 1, 0.9}}},
    {"n", {{0.065, {280, 1550, 2600}, 0.45, 1, 0.9}}},
    {"h", {{0.045, kBorrowed, 0.36, 0}}},
    {"s", {{0.085, kTeeth, 0, 0, 0, {0.3, 6200, 2.5}}}},
    {"z", {{0.06, kTeeth, 0.3, 1, 0.7, {0.18, 5800, 2.5}}}},
    {"f", {{0.06, kLips, 0.03, 0, 0, {0.13, 4500, 0.6}}}},
    {"v", {{0.055, kLips, 0.33, 1, 0.7, {0.08, 4000, 0.6}}}},
    {"th", {{0.065, {320, 1450, 2650}, 0.03, 0, 0, {0.13, 5600, 0.8}}}},
    voiced_stop("b", kLips, kLipBurst),
    voiced_stop("d", kTeeth, kTeethBurst),
    voiced_stop("g", kPalate, kPalateBurst),
    voiceless_stop("p", kLips, kLipBurst),
    voiceless_stop("t", kTeeth, kTeethBurst),
    voiceless_stop("k", kPalate, kPalateBurst),
    {"_", {{0.06, kBorrowed, 0, 0}}},
};

// Breath has no shape of its own: it takes that of the sound after it or, at the end, of the one before.
void lend_formants(std::vector<Gesture>& gestures) {
  // Runs from the back so that a loan passes along a chain: in "k h a" the h takes the formants of
  // a, then the breath of k takes them from h. The list must not be empty, or size() - 1 would
  // wrap around.
  for (std::size_t i = gestures.size() - 1; i > 0; --i) {
    if (gestures[i - 1].formants == kBorrowed) gestures[i - 1].formants = gestures[i].formants;
  }
  for (std::size_t i = 1; i < gestures.size(); ++i) {
    if (gestures[i].formants == kBorrowed) gestures[i].formants = gestures[i - 1].formants;
  }
}

}  // namespace

std::vector<Gesture> pronounce(std::string_view phonemes) {
  std::vector<Gesture> gestures;
  std::istringstream words{std::string(phonemes)};
  for (std::string word; words >> word;) {
    const std::size_t colon = word.find(':');
    const auto phoneme = std::ranges::find(kPhonemes, word.substr(0, colon), &Phoneme::symbol);
    if (phoneme == kPhonemes.end()) throw std::runtime_error("unknown phoneme " + word);
    const auto first = gestures.insert(gestures.end(), phoneme->gestures.begin(), phoneme->gestures.end());
    if (colon != std::string::npos) first->seconds = std::stod(word.substr(colon + 1)) / 1000;
  }
  if (gestures.empty()) throw std::runtime_error("nothing to pronounce");
  lend_formants(gestures);
  return gestures;
}

}  // namespace bake::sound
