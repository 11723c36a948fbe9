#pragma once

#include "engine/real.h"

namespace korvath {

// A stretch of an animation's frame positions. Ends given as frames are exact, so that a position a hair
// short of 3 is still in frame 2; ends given as positions allow for rounding.
struct FrameWindow {
  double first = 0;
  double limit = 1e9;  // the first position beyond it

  constexpr FrameWindow below(double position) const { return {first, position - kTolerance}; }
  constexpr FrameWindow up_to(double position) const { return {first, position + kTolerance}; }
  constexpr bool holds(double position) const { return position >= first && position < limit; }
};

inline constexpr FrameWindow kAnyFrame;

constexpr FrameWindow from_position(double position) {
  return {.first = position - kTolerance};
}

constexpr FrameWindow from_frame(int frame) {
  return {.first = 1.0 * frame};
}

constexpr FrameWindow frames(int first, int last) {
  return {1.0 * first, last + 1.0};
}

// The first step of a frame; the first two if the frame begins on a whole position, as 0 and 9 do.
constexpr FrameWindow at_frame(int frame) {
  return from_frame(frame).below(frame + 0.4);
}

// The same with its end closed, which gives frames 2, 5 and 8 a second step.
constexpr FrameWindow early_in_frame(int frame) {
  return from_frame(frame).up_to(frame + 0.4);
}

// The very first step of an animation.
inline constexpr FrameWindow kFirstStep = from_frame(0).up_to(0);

}  // namespace korvath
