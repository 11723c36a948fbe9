/*
 * Counts due steps by moving next_step_ forward, and past the backlog limit restarts one step
 * length after now.
 */
#include "platform/step_clock.h"

namespace korvath {

int StepClock::take_due_steps(Time now, int steps_per_second) {
  const auto step_length = Time::duration(std::chrono::seconds(1)) / steps_per_second;
  int steps = 0;
  for (; next_step_ <= now && steps < kLongestBacklog; ++steps) next_step_ += step_length;
  if (next_step_ <= now) next_step_ = now + step_length;
  return steps;
}

}  // namespace korvath
