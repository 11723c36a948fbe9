/*
 * Drives the app by touches and keys through title, menus, selection, match and pause, and checks
 * that each way back leads to the right match. To tell a resumed match from a new one,
 * pause_a_practice sets the player's health to an unusual value, and expect_a_match then looks for
 * either that value or a full meter. Both helpers finish in the pause menu, so a test can go on
 * tapping its buttons straight away.
 */
#include <fmt/core.h>

#include "fighters/roster.h"
#include "frontend/screen_fixture.h"

namespace korvath {
namespace {

using enum RoomId;

constexpr Vec2 kPauseKey{640, 64};
constexpr Vec2 kRightKey{346, 437};
constexpr double kWounded = 7;

struct MatchFlowTest : ScreenTest {
  void pass_title() {
    app->tap({640, 360});
    app->step(225);
  }

  // From the character select. Name 0 is "random".
  void start(BySide<int> name_ids, Stage stage) {
    for (const Side side : kSides) {
      if (name_ids[side] == 0) app->tap(kPrevious[side]);
      for (int id = 1; id < name_ids[side]; ++id) app->tap(kNext[side]);
    }
    tap("Next");
    if (stage == Stage::desert_night) app->tap(kNextStage);
    tap("Start");
    app->step();
  }

  // Leaves a mark that only this very match bears.
  void pause_a_practice(BySide<int> name_ids = {1, 1}) {
    open(rm_game_mode_select);
    tap("Practice");
    start(name_ids, Stage::training_field);
    app->step(180);
    // Set after the match has run for 180 steps and just before the pause. It has to differ from
    // the meter's maximum, or the two outcomes of expect_a_match could not be told apart.
    health().value = kWounded;
    app->tap(kPauseKey);
    ASSERT_EQ(app->room(), rm_pause_menu);
  }

  // Beyond the health, this proves that the match is alive: one fighter object for each side, and
  // a touch key that reaches the input. Its last tap pauses the match again, so the caller is left
  // in the pause menu and not on the stage.
  void expect_a_match(bool fresh) {
    app->step();
    ASSERT_EQ(app->room(), rm_stage);
    EXPECT_EQ(health().value, fresh ? health().max : kWounded);
    EXPECT_EQ(app->count(fighter_name(Side::player)), 1);
    EXPECT_EQ(app->count(fighter_name(Side::enemy)), 1);

    touch(kRightKey);
    EXPECT_TRUE(app->game.input().held(Key::right));
    lift();
    app->tap(kPauseKey);
    EXPECT_EQ(app->room(), rm_pause_menu);
  }

  std::string fighter_name(Side side) {
    return fmt::format("obj_{}_default{}", setup().characters[side].character_name,
                       side == Side::enemy ? "_enemy" : "");
  }

  Meter& health() { return app->game.match().sides.player.health; }
};

TEST_F(MatchFlowTest, TouchesAloneLeadFromTheTitleToAMatchOfAnyTwoFighters) {
  for (int player = 1; player <= roster_size(); ++player) {
    for (int enemy = 1; enemy <= roster_size(); ++enemy) {
      // Odd and even numbers spread both game types and both stages over the pairs, so no further
      // loops are needed.
      const GameType type = player % 2 == 0 ? GameType::practice : GameType::vs_battle;
      const Stage stage = enemy % 2 == 0 ? Stage::desert_night : Stage::training_field;
      restart();
      pass_title();
      tap("Play Game");
      tap(type == GameType::practice ? "Practice" : "VS Battle");
      start({player, enemy}, stage);

      EXPECT_EQ(setup().obj_var_game_type, type);
      EXPECT_EQ(setup().characters.player.character_name, roster_name(player));
      EXPECT_EQ(setup().characters.enemy.character_name, roster_name(enemy));
      EXPECT_FALSE(sprites(to_string(stage)).empty());
      expect_a_match(true);
    }
  }
}

TEST_F(MatchFlowTest, ReturnToGameGoesOnWithTheSameMatchEvenAfterTheComboList) {
  pause_a_practice();
  tap("Return to Game");
  expect_a_match(false);

  tap("Combo List");
  // On this screen the key must do nothing: the list is still shown a step later, and the match
  // behind it still counts as paused.
  app->press(Key::back);
  app->step();
  EXPECT_THAT(texts(), testing::Contains("Charging Bullet"));
  EXPECT_TRUE(setup().obj_var_pause);
  tap("Back");
  tap("Return to Game");
  expect_a_match(false);
}

TEST_F(MatchFlowTest, OnePressOfTheBackKeyActsOnOneScreen) {
  pause_a_practice();
  for (const RoomId room : {rm_stage, rm_pause_menu, rm_stage}) {
    // The key stays down for four steps. If holding it counted again in each step, the screens
    // would flip back and forth and the room at the end would be a matter of luck.
    app->press(Key::back, 4);
    app->step();
    EXPECT_EQ(app->room(), room);
  }
}

TEST_F(MatchFlowTest, AThumbThatWasDownBeforeThePauseFiresNoButtonWhenItLifts) {
  pause_a_practice();
  const Vec2 over_a_button = label("Return to Character Select").ink.centre();
  tap("Return to Game");

  touch(over_a_button);
  // The first finger already rests where a button of the pause menu will appear, and a second one
  // pauses the game. Lifting the first finger then releases it over that button, although its
  // press belonged to the match.
  app->game.input().touch_at(1, kPauseKey);
  app->step(2);
  EXPECT_TRUE(app->game.input().first_touch().held);
  lift();
  ASSERT_EQ(app->room(), rm_pause_menu);

  // A new touch at the same spot does work, so the button was there and the earlier silence was no
  // accident.
  app->tap(over_a_button);
  EXPECT_EQ(app->room(), rm_character_select);
}

TEST_F(MatchFlowTest, RetryStartsAfreshWithTheFightersThatWereDrawn) {
  pause_a_practice({0, 0});
  // Name 0 leaves the choice to chance, so the names are noted after the draw. Each of the three
  // retries has to bring the same pair again.
  const std::string fighters = fighter_name(Side::player) + fighter_name(Side::enemy);
  for (int i = 0; i < 3; ++i) {
    tap("Retry");
    expect_a_match(true);
    EXPECT_EQ(fighter_name(Side::player) + fighter_name(Side::enemy), fighters);
  }
}

TEST_F(MatchFlowTest, NothingOfAMatchThatWasLeftRemainsInTheNext) {
  const std::vector<std::string_view> ways[] = {{"Return to Character Select"},
                                                {"Return to Main Menu", "Play Game", "VS Battle"}};
  for (const auto& way : ways) {
    restart();
    pause_a_practice();
    for (const std::string_view button : way) tap(button);
    // Fighters 2 and 3 on the other stage share nothing with the practice of two taviks on the
    // training field, so any trace of those comes from the old match.
    start({2, 3}, Stage::desert_night);
    EXPECT_EQ(app->count("obj_tavik_default"), 0);
    EXPECT_THAT(sprites("training_field"), testing::IsEmpty());
    expect_a_match(true);
  }
}

TEST_F(MatchFlowTest, AVolumeSetWhileAMatchLayPausedHoldsBeforeTheNextOnesFirstStep) {
  pause_a_practice();
  tap("Return to Main Menu");
  settings().ambient_volume = 0;
  for (const char* button : {"Play Game", "Practice", "Next", "Start"}) tap(button);
  // The sound must be playing before its volume means anything. No step is added after the last
  // tap, because the volume has to be right from the beginning.
  ASSERT_TRUE(app->game.sound().is_playing("Birds"));
  EXPECT_EQ(app->game.sound().manager().tonlyr_get_volume("Birds"), 0);
}

TEST_F(MatchFlowTest, TheComboListKnowsTheFacingOfAFrozenFighter) {
  app->start_match(GameType::practice, "tavik", "tavik");
  app->step(180);
  // The enemy's special move freezes the player, whose object is swapped for a deactivated one, as
  // the count below confirms. The facing has to reach the combo list even so.
  app->game.match().sides.enemy.special_move = true;
  app->step(2);
  ASSERT_EQ(app->count("obj_deactivated_player_pa"), 1);
  app->tap(kPauseKey);
  tap("Combo List");
  app->step(2);  // the rows show from the second frame
  EXPECT_THAT(texts(), testing::Contains("RR")) << "forward twice, for the fighter on the left";
}

}  // namespace
}  // namespace korvath
