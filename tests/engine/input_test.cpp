/*
 * Feeds key and touch events to an Input and reads back what a single step sees of them. Events
 * gather between calls of begin_step, and each call makes them visible to pressed, held and
 * first_touch. The order is therefore events first, then begin_step, then the questions.
 */
#include "engine/input.h"

#include <gtest/gtest.h>

namespace korvath {
namespace {

TEST(InputTest, APressLastsOneStepAndIsNotLostBetweenTwo) {
  Input input;
  input.key_down(Key::attack);
  input.key_up(Key::attack);
  input.key_down(Key::left);
  input.begin_step();
  // The key went up again before the step, yet it counts as pressed and held for this one step, so
  // a quick tap is not missed.
  EXPECT_TRUE(input.pressed(Key::attack) && input.held(Key::attack));

  input.key_down(Key::left);  // the keyboard's own repeat
  input.begin_step();
  EXPECT_FALSE(input.any_pressed() || input.held(Key::attack));
  EXPECT_TRUE(input.held(Key::left));
}

TEST(InputTest, FingersPressVirtualKeysByLandingOrSlidingIn) {
  Input input;
  input.add_virtual_key({0, 0, 100, 100}, Key::left);
  input.add_virtual_key({200, 0, 100, 100}, Key::right);
  input.add_virtual_key({900, 0, 100, 100}, Key::attack);
  input.touch_at(0, {50, 50});
  input.touch_at(1, {950, 50});
  input.lift(1);
  input.begin_step();
  EXPECT_TRUE(input.pressed(Key::left) && input.pressed(Key::attack));

  input.touch_at(0, {250, 50});
  input.begin_step();
  EXPECT_TRUE(input.pressed(Key::right));
  // Sliding off the left key lets go of it without any lift.
  EXPECT_FALSE(input.held(Key::left) || input.held(Key::attack));
}

TEST(InputTest, AKeyThatAppearsUnderARestingFingerIsNotPressed) {
  Input input;
  input.touch_at(0, {50, 50});
  input.begin_step();
  input.add_virtual_key({0, 0, 100, 100}, Key::back);
  input.begin_step();
  EXPECT_FALSE(input.pressed(Key::back));
}

TEST(InputTest, LosingTheFocusLetsGoWithoutFiringAButton) {
  Input input;
  input.key_down(Key::left);
  input.touch_at(0, {5, 5});
  input.begin_step();
  input.release_all();
  input.begin_step();
  EXPECT_FALSE(input.held(Key::left) || input.first_touch().held || input.first_touch().released);
}

TEST(InputTest, TouchesOfOneFingerBetweenTwoStepsAreShownInTurn) {
  Input input;
  input.touch_at(0, {1, 0});
  input.begin_step();
  for (const double x : {2, 3}) {
    input.lift(0);
    input.touch_at(0, {x, 0});
  }

  const auto next = [&] {
    input.begin_step();
    const Touch& touch = input.first_touch();
    return std::tuple(touch.position.x, touch.pressed, touch.held, touch.released);
  };
  EXPECT_EQ(next(), std::tuple(1.0, false, false, true));
  // The touch at 2 came and went between two steps, so pressed and released show together while
  // held is false. A tapped key differs: it counts as held for its step.
  EXPECT_EQ(next(), std::tuple(2.0, true, false, true));
  EXPECT_EQ(next(), std::tuple(3.0, true, true, false));
}

}  // namespace
}  // namespace korvath
