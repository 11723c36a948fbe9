#pragma once

#include "sounds/signal.h"

namespace bake::sound {

// A recipe for an endless sound makes this much more than one round, to be blended into its start.
constexpr double kLoopOverlap = 0.1;

enum class Form {
  one_shot,  // begins and ends in silence, so it may be looped as well
  endless,   // its end runs on into its start
  ambience,  // endless, and long enough to be stored compressed
};

// What the sounds of one kind have in common. Levels are in decibels below full scale.
struct Kind {
  double loudness;  // of the loudest tenth of a second, weighted as the ear does
  double ceiling;   // that no sample passes
  Form form = Form::one_shot;
};

// Makes a recipe's raw mix fit to play: no offset, clean ends, and the level of its kind.
Signal master(Signal signal, const Kind& kind);

}  // namespace bake::sound
