/*
 * Feeds hand-made SDL events to the translator and checks the input state they lead to. Events
 * collect between steps, and next_step() begins a step and returns the same input_ that later
 * lines read directly. Mouse positions are window pixels and finger positions are fractions of the
 * window; both end up in a layer of 1280 by 720 that is centred in the window.
 */
#include "platform/event_translator.h"

#include <gtest/gtest.h>

namespace korvath {
namespace {

class EventTranslatorTest : public testing::Test {
 protected:
  void key(Uint32 type, SDL_Scancode position, Uint8 repeat = 0) {
    // As on a French keyboard, the letter need not be the one that the position is named after.
    send({.key = {.type = type, .repeat = repeat, .keysym = {.scancode = position, .sym = SDLK_w}}});
  }
  void mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    send({.button = {.type = type, .button = button, .x = x, .y = y}});
  }
  void finger(Uint32 type, SDL_FingerID id, float x, float y) {
    send({.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = x, .y = y}});
  }
  void send(const SDL_Event& event) { translator_.translate(event, window_); }

  // Call it once for each group of events: a second call begins another step, in which a press is
  // no longer new.
  const Input& next_step() {
    input_.begin_step();
    return input_;
  }

  // Handed over with each event, so a test may change the window's size between two of them.
  Size window_{1280, 720};
  // Must stand before the translator, which is built on it.
  Input input_;
  EventTranslator translator_{input_};
};

TEST_F(EventTranslatorTest, KeysGiveTheirCodesByPosition) {
  const std::pair<SDL_Scancode, int> cases[] = {
      {SDL_SCANCODE_Z, 'Z'},     {SDL_SCANCODE_X, 'X'},    {SDL_SCANCODE_C, 'C'},
      {SDL_SCANCODE_O, 'O'},     {SDL_SCANCODE_P, 'P'},    {SDL_SCANCODE_T, 'T'},
      {SDL_SCANCODE_R, 'R'},     {SDL_SCANCODE_A, 'A'},    {SDL_SCANCODE_D, 'D'},
      {SDL_SCANCODE_LEFT, 37},   {SDL_SCANCODE_UP, 38},    {SDL_SCANCODE_RIGHT, 39},
      {SDL_SCANCODE_DOWN, 40},   {SDL_SCANCODE_SPACE, 32}, {SDL_SCANCODE_RSHIFT, 16},
      {SDL_SCANCODE_LCTRL, 17},  {SDL_SCANCODE_ESCAPE, 8}, {SDL_SCANCODE_BACKSPACE, 8},
      {SDL_SCANCODE_AC_BACK, 8},
  };
  for (const auto& [position, code] : cases) {
    key(SDL_KEYDOWN, position);
    // The key goes up before the step begins, and its press must still be seen in that step.
    key(SDL_KEYUP, position);
    EXPECT_TRUE(next_step().pressed(static_cast<Key>(code))) << code;
  }
  // The position of W has no code, so nothing may count as pressed.
  key(SDL_KEYDOWN, SDL_SCANCODE_W);
  EXPECT_FALSE(next_step().any_pressed());
}

TEST_F(EventTranslatorTest, ACodeStaysDownUntilItsLastKeyGoesUp) {
  key(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT);
  key(SDL_KEYDOWN, SDL_SCANCODE_RSHIFT);
  next_step();
  // Both shift keys give the code of dash_right, so letting go of one must not release it.
  key(SDL_KEYUP, SDL_SCANCODE_LSHIFT);
  EXPECT_TRUE(next_step().held(Key::dash_right));
  key(SDL_KEYUP, SDL_SCANCODE_RSHIFT);
  EXPECT_FALSE(next_step().held(Key::dash_right));
}

TEST_F(EventTranslatorTest, TheLeftButtonIsTheFirstTouchSeenThroughTheLetterbox) {
  window_ = {1024, 768};  // bars of 96 above and below
  mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT);
  send({.motion = {.type = SDL_MOUSEMOTION, .x = 5, .y = 5}});
  EXPECT_FALSE(next_step().first_touch().down());

  mouse(SDL_MOUSEBUTTONDOWN, 256, 96);
  EXPECT_TRUE(next_step().first_touch().pressed);
  // The scale is 1024 / 1280 = 0.8, so x is 256 / 0.8 = 320 and y is (96 - 96) / 0.8 = 0.
  EXPECT_EQ(input_.first_touch().position, (Vec2{320, 0}));

  window_ = {2100, 900};  // bars of 250 at the sides
  send({.motion = {.type = SDL_MOUSEMOTION, .x = 1850, .y = 450}});
  EXPECT_EQ(next_step().first_touch().position, (Vec2{1280, 360}));
  mouse(SDL_MOUSEBUTTONUP, 200, 450);
  EXPECT_TRUE(next_step().first_touch().released);
  // The scale is now 900 / 720 = 1.25, and (200 - 250) / 1.25 = -40: a point on a bar is not
  // pulled to the edge.
  EXPECT_EQ(input_.first_touch().position, (Vec2{-40, 360}));
}

TEST_F(EventTranslatorTest, TwoFingersRunAndAttackAtOnceAndKeepTheirNumbers) {
  window_ = {2560, 720};  // the layer is the middle half
  input_.add_virtual_key({0, 360, 200, 360}, Key::right);
  input_.add_virtual_key({1080, 360, 200, 360}, Key::attack);
  // 0.3 * 2560 = 768, less the 640 left of the layer, is 128 and lies on the first key. The other
  // finger comes to 1152, on the second.
  finger(SDL_FINGERDOWN, 9001, 0.3F, 0.75F);
  finger(SDL_FINGERDOWN, 42, 0.7F, 0.75F);
  EXPECT_TRUE(next_step().held(Key::right) && input_.held(Key::attack));
  EXPECT_NEAR(input_.first_touch().position.x, 128, 0.01);

  // The second finger keeps its own number when the first one lifts, so it must not turn into the
  // first touch.
  finger(SDL_FINGERUP, 9001, 0.3F, 0.75F);
  finger(SDL_FINGERMOTION, 42, 0.71F, 0.75F);
  EXPECT_TRUE(next_step().held(Key::attack));
  EXPECT_FALSE(input_.held(Key::right) || input_.first_touch().held);

  // A new finger takes the number that became free and is the first touch again, while the other
  // still holds attack.
  finger(SDL_FINGERDOWN, 9002, 0.5F, 0.5F);
  EXPECT_TRUE(next_step().first_touch().pressed && input_.held(Key::attack));
}

TEST_F(EventTranslatorTest, FingersBeyondTheLastAreIgnored) {
  input_.add_virtual_key({640, 0, 640, 720}, Key::attack);
  for (int id = 0; id < Input::kFingers; ++id) finger(SDL_FINGERDOWN, id, 0.25F, 0.5F);
  finger(SDL_FINGERDOWN, 99, 0.75F, 0.5F);
  // The surplus finger has no number, so its lift must not release one of the others either.
  finger(SDL_FINGERUP, 99, 0.75F, 0.5F);
  EXPECT_FALSE(next_step().held(Key::attack));
  EXPECT_TRUE(input_.first_touch().held);
}

TEST_F(EventTranslatorTest, WhatWasHeldWhenTheFocusWentStaysReleased) {
  key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);
  finger(SDL_FINGERDOWN, 1, 0.5F, 0.5F);
  next_step();
  send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
  // A repeat of a key that is still down physically must not count as a new press once the focus
  // has gone.
  key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, /*repeat=*/1);
  // The late lift belongs to a touch that has ended already, so it must not report a second
  // release.
  finger(SDL_FINGERUP, 1, 0.6F, 0.5F);
  EXPECT_FALSE(next_step().held(Key::back) || input_.first_touch().down() || input_.first_touch().released);
}

}  // namespace
}  // namespace korvath
