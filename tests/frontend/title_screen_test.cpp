/*
 * Checks the title screen's picture and the exact steps from the first tap to the main menu.
 */
#include "frontend/screen_fixture.h"

namespace korvath {
namespace {

struct TitleScreenTest : ScreenTest {
  command::DrawText start_text() { return drawn<command::DrawText>().at(0); }
};

TEST_F(TitleScreenTest, TheStartTextPulsesUprightNearTheBottomUnderATexturedMoon) {
  ASSERT_EQ(app->room(), RoomId::rm_start_menu);
  EXPECT_EQ(drawn<command::DrawSphere>().at(0).radius, 128);
  EXPECT_EQ(app->count("obj_start_menu_star"), 13);

  const Rect view = drawn<command::Project>().at(0).area;
  EXPECT_DOUBLE_EQ((start_text().position.y - view.y) / view.height, 5.0 / 6);
  // The scale must have the same sign as the view's height, so a view with a negative height needs
  // a negative scale to show the text upright.
  EXPECT_GT(start_text().style.scale.y * view.height, 0);

  // The pulse repeats every 40 steps, with its peak at 20 and 60.
  for (const double size : {1.1, 1.0, 1.1, 1.0}) {
    app->step(20);
    EXPECT_NEAR(start_text().style.scale.x, size, 1e-6);
  }
}

TEST_F(TitleScreenTest, TheShortestTapLeadsToTheMainMenuAndLaterOnesChangeNothing) {
  // Press and release fall into the same step, and the tap must still count.
  app->game.input().touch_at(0, {10, 10});
  lift();
  app->step(48);
  EXPECT_EQ(start_text().style.scale.x, 1.15);
  app->step();
  EXPECT_THAT(texts(), testing::IsEmpty());

  // The fade takes the first of its 125 steps in the last of the emblem's 100.
  app->step(49);
  EXPECT_EQ(app->count("obj_start_menu_fade_in"), 0);
  // The tap takes the fade's first two steps, 122 more make 124, and the 125th changes the room.
  app->tap({640, 360});
  app->step(122);
  EXPECT_EQ(app->count("obj_start_menu_fade_in"), 1);
  app->step();
  EXPECT_EQ(app->room(), RoomId::rm_main_menu);
}

}  // namespace
}  // namespace korvath
