/*
 * Pins the frames an animation shows step by step, when looping and when played once, including
 * the rounding in its running position.
 */
#include "core/animation.h"

#include <gmock/gmock.h>

namespace korvath {
namespace {

using testing::ElementsAre;

std::string frames_shown(Animation<char>& animation, int steps) {
  std::string frames;
  for (int i = 0; i < steps; ++i) {
    animation.scr_animation_check();
    frames += std::to_string(animation.frame());
  }
  return frames;
}

TEST(AnimationTest, TheRunningSumGivesFramesOfFourAndThreeStepsAndALoopDropsItsOvershoot) {
  Animation<char> animation;
  animation.name = 'a';
  animation.range = looping(4, 3);
  // The position grows by 0.3 a step. Ten additions fall just short of 3, which gives frame 2 a
  // fourth step; 5.1 then returns to 3, not to 3.1.
  EXPECT_EQ(frames_shown(animation, 17), "00001112222333444");
  EXPECT_EQ(frames_shown(animation, 8), "33334443");
}

TEST(AnimationTest, AnEndedAnimationCyclesWithinItsLastFrameUntilItsNameChanges) {
  Animation<char> animation;
  animation.name = 'a';
  animation.range = play_once(3);
  frames_shown(animation, 14);
  std::vector<int> tenths;
  for (int i = 0; i < 5; ++i) {
    animation.scr_animation_check();
    // The 0.01 keeps a sum that falls just short of a tenth from being cut to the one below.
    tenths.push_back(static_cast<int>(animation.position() * 10 + 0.01));
  }
  EXPECT_THAT(tenths, ElementsAre(30, 33, 36, 39, 30));

  animation.change_to = 'b';
  // The old frame shows for one more step before the new name starts at frame 0.
  EXPECT_EQ(frames_shown(animation, 2), "30");
}

}  // namespace
}  // namespace korvath
