/*
 * Checks how many game steps a clock grants for given times, at steady frame rates and after
 * stalls.
 */
#include "platform/step_clock.h"

#include <gtest/gtest.h>

namespace korvath {
namespace {

using namespace std::chrono_literals;

constexpr StepClock::Time kStart{1000s};

TEST(StepClockTest, TheGamesRateHoldsWhateverTheDisplays) {
  for (const int steps_per_second : {60, 6}) {
    for (const int frames_per_second : {24, 50, 60, 75, 144}) {
      StepClock clock(kStart);
      int steps = 0;
      for (int frame = 0; frame <= 100 * frames_per_second; ++frame) {
        steps += clock.take_due_steps(kStart + frame * 1'000'000'000ns / frames_per_second, steps_per_second);
      }
      // One more than 100 seconds' worth, because the first frame, at kStart, already takes a
      // step.
      EXPECT_EQ(steps, 100 * steps_per_second + 1) << frames_per_second;
    }
  }
}

TEST(StepClockTest, AShortStallIsMadeUpAndALongOneForgotten) {
  StepClock clock(kStart);
  EXPECT_EQ(clock.take_due_steps(kStart, 50), 1);
  // Steps of 20 ms fall due at 20, 40 and 60.
  EXPECT_EQ(clock.take_due_steps(kStart + 65ms, 50), 3);
  EXPECT_EQ(clock.next_step(), kStart + 80ms);

  // After a long stall the next step is counted from now, not from the old schedule.
  EXPECT_EQ(clock.take_due_steps(kStart + 1h, 50), StepClock::kLongestBacklog);
  EXPECT_EQ(clock.take_due_steps(kStart + 1h + 19ms, 50), 0);
  EXPECT_EQ(clock.take_due_steps(kStart + 1h + 20ms, 50), 1);
}

}  // namespace
}  // namespace korvath
