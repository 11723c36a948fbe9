#pragma once

namespace korvath {

using Easing = double (*)(double time, double start, double change, double duration);

// From 0 at `a` to 1 at `b`, gentle at both ends.
double tonlyr_math_smoothstep(double a, double b, double t);

// A value's way to a target. A fade of d steps takes d + 1 updates, because the first stays at the start.
struct Fade {
  // A fade to where the value already is waits until the value is changed. The test is exact on purpose:
  // a long fade creeps up to its target, and would stall just short of it under a tolerance.
  bool moves(double value) const { return armed && end != value; }
  // Takes one step and gives the new value.
  double advance();

  bool armed = false;
  double start = 0;
  double end = 0;
  double duration = 0;
  Easing easing = nullptr;  // without one, the smoothstep
  double position = -1;
};

}  // namespace korvath
