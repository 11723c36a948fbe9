#pragma once

// Comparisons of real numbers. Frame positions, scales and opacities are running sums, and a rule such as
// "until the opacity reaches 0" must not last a step longer because of rounding.

namespace korvath {

inline constexpr double kTolerance = 1e-5;

constexpr bool is_below(double a, double b) {
  return a < b - kTolerance;
}
constexpr bool is_above(double a, double b) {
  return is_below(b, a);
}
constexpr bool at_most(double a, double b) {
  return !is_above(a, b);
}
constexpr bool at_least(double a, double b) {
  return !is_below(a, b);
}
constexpr bool equals(double a, double b) {
  return at_most(a, b) && at_least(a, b);
}

}  // namespace korvath
