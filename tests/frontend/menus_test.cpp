/*
 * Opens menu screens and checks where their buttons lead, when they light up and what the drawn
 * labels and circles look like after a given number of steps. Touches are given as screen
 * positions, and the color of a label shows the state of its button. Several cases end by asking
 * whether the game is still running, because Exit is the button that a stray touch would make
 * obvious.
 */
#include "frontend/screen_fixture.h"

namespace korvath {
namespace {

using enum RoomId;
using MenusTest = ScreenTest;

TEST_F(MenusTest, EachButtonLeadsWhereItSaysAndNoFurther) {
  // Each entry names a button and the room expected after it, starting from the main menu. Where
  // the room stays the same, as for Collection or Survival, the tap must have no effect. The order
  // matters, since each tap happens in the room that the one before led to.
  const std::pair<const char*, RoomId> walk[] = {
      {"Collection", rm_main_menu},
      {"Options", rm_options},
      {"Game Settings", rm_options},
      {"Audio Settings", rm_audio_settings},
      {"Back", rm_options},
      {"Control Settings", rm_control_settings},
      {"Position", rm_control_settings_gamepad},
      {"Back", rm_control_settings},  // lies on the Back of the next screen
      {"Back", rm_options},
      {"Back", rm_main_menu},  // lies on Exit
      {"Play Game", rm_game_mode_select},
      {"Survival", rm_game_mode_select},
      {"VS Battle", rm_character_select},
      {"Next", rm_stage_select},
      {"Back", rm_character_select},
      {"Back", rm_game_mode_select},
      {"Back", rm_main_menu},
  };
  open(rm_main_menu);
  for (const auto& [button, room] : walk) {
    tap(button);
    app->press(Key::back, 3);
    ASSERT_EQ(app->room(), room) << button;
    ASSERT_TRUE(app->game.running()) << button;
  }
  tap("Exit");
  EXPECT_FALSE(app->game.running());
}

TEST_F(MenusTest, AButtonLightsUpAtThePressAndActsAtTheReleaseWhereverThePressWas) {
  open(rm_main_menu);
  touch({640, 660});
  // The finger slides off Exit, which stays lit because the press was there. The release happens
  // elsewhere, so the game goes on.
  touch({640, 100});
  EXPECT_EQ(label("Exit").color, kOrange);
  lift();
  EXPECT_EQ(label("Exit").color, kBlue);

  touch({640, 510});
  EXPECT_EQ(label("Collection").color, kGrey);
  // The reverse case: Options stays blue, as the press was not on it, but it acts because the
  // finger leaves the screen there.
  touch({640, 585});
  EXPECT_EQ(label("Options").color, kBlue);
  lift();
  EXPECT_EQ(app->room(), rm_options);
  EXPECT_TRUE(app->game.running());
}

TEST_F(MenusTest, TheEdgeOfAButtonAndASecondFingerMissIt) {
  open(rm_main_menu);
  // A button is as wide as its text plus 32, centred on 640. The edge itself no longer belongs to
  // it, while one pixel further in does.
  const double edge = 640 + (label("Exit").font->width("Exit") + 32) / 2;
  app->tap({edge, 660});
  app->game.input().touch_at(1, {640, 660});
  app->game.input().lift(1);
  app->step();
  EXPECT_TRUE(app->game.running());

  app->game.input().touch_at(0, {edge - 1, 660});
  lift();
  EXPECT_FALSE(app->game.running());
}

TEST_F(MenusTest, TwoScreensShowOneInterstitialAfterASecondIfItIsReady) {
  RecordingAdvertisements& ads = app->advertisements;
  for (const RoomId room : {rm_game_mode_select, rm_combo_list}) {
    ads = {};
    app->enter(room);
    app->step(60);
    // Being ready after the 60th step comes too late for this visit, however long the screen stays
    // open. The next visit shows why 60 matters: nothing at 59, one at 60.
    ads.ready = true;
    app->step(120);
    EXPECT_EQ(ads.shown, 0) << "it was ready too late";

    app->enter(room);
    app->step(59);
    EXPECT_EQ(ads.shown, 0);
    app->step();
    EXPECT_EQ(ads.shown, 1);

    open(room);
    tap("Back");
    app->step(120);
    EXPECT_EQ(ads.shown, 1) << "the screen was left";
    // One request for each of the three times that the room was entered.
    EXPECT_EQ(ads.requests, 3);
  }
}

TEST_F(MenusTest, NothingOnTheLocalBattleScreensAnswersATouch) {
  for (const RoomId room : {rm_bluetooth_battle, rm_bluetooth_server_lobby, rm_bluetooth_client_lobby}) {
    open(room);
    for (const Label& before : labels()) {
      touch(before.ink.centre());
      EXPECT_EQ(label(before.text).color, before.color);
      lift();
      EXPECT_EQ(app->room(), room) << before.text;
    }
  }
}

TEST_F(MenusTest, TheHostsDotsSwellInTurn) {
  // The radii run between 8 and 32. At step 30 the first dot has begun to shrink, to 31, while the
  // second grows to 9, and at step 90 the third hands over to the first in the same way.
  const std::pair<int, std::vector<double>> moments[] = {
      {24, {32, 8, 8}}, {30, {31, 9, 8}}, {53, {8, 32, 8}}, {90, {9, 8, 31}}};
  for (const auto& [steps, expected] : moments) {
    app->enter(rm_bluetooth_server_lobby);
    app->step(steps);
    std::vector<double> radii;
    for (const auto& circle : drawn<command::DrawCircle>()) {
      if (circle.style.color == kPurple) radii.push_back(circle.radius);
    }
    EXPECT_EQ(radii, expected) << steps;
  }
}

}  // namespace
}  // namespace korvath
