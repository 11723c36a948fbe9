#pragma once

#include <chrono>

namespace korvath {

// Tells when steps are due, whatever the display's rate.
class StepClock {
 public:
  using Time = std::chrono::steady_clock::time_point;

  // After a longer stall the rest is forgotten: a fight must not race ahead unseen.
  static constexpr int kLongestBacklog = 4;

  explicit StepClock(Time start) : next_step_(start) {}

  // The steps that have fallen due since the last call.
  int take_due_steps(Time now, int steps_per_second);
  Time next_step() const { return next_step_; }

 private:
  Time next_step_;
};

}  // namespace korvath
