/*
 * Plays matches from the entrance to the main menu and checks the announcements, results, meters,
 * costumes and debug keys. Most tests set up a fight, change its meters or land a hit directly,
 * and then count steps up to the expected change. Text and sprites are read from the draw
 * commands, so these checks cover what is shown as well as the state behind it.
 */
#include <gmock/gmock.h>

#include "support/fighting.h"

namespace korvath {
namespace {

TEST(MatchTest, TheFightOpensInThe136thStepAfterBothHaveLanded) {
  HeadlessGame game;
  game.start_match(GameType::vs_battle, "tavik", "veyl");
  // The key stays down during the whole countdown, so the unchanged x at the end shows that nobody
  // can walk before the fight opens.
  game.down(Key::right);
  game.step(15);
  ASSERT_TRUE(game.game.fighter(kPlayer)->grounded());
  EXPECT_FALSE(writes(game, "3"));
  // Each text takes 1 + 33 steps, and four times 34 makes the 136 steps after the landing.
  for (const char* text : {"3", "2", "1", "Fight!"}) {
    EXPECT_FALSE(game.game.match().fight_is_on());
    game.step(1);
    EXPECT_TRUE(writes(game, text));
    game.step(33);
  }
  EXPECT_TRUE(game.game.match().fight_is_on());
  EXPECT_EQ(game.game.fighter(kPlayer)->position.x, 352);
}

TEST(MatchTest, AResultIsShownAndLeadsToTheMainMenuInThe244thStepWithOneAdvertisement) {
  struct Case {
    Sides beaten;
    Winner winner;
    const char* text;
  };
  for (const auto& [beaten, winner, text] : {Case{kEnemyOnly, Winner::player, "You win!"},
                                             {kPlayerOnly, Winner::enemy, "You lose!"},
                                             {kBothSides, Winner::draw, "Draw"}}) {
    Fight fight("tavik", "ilvra", GameType::vs_battle);
    fight.advertisements.ready = true;
    // Health is set directly: 0 for the beaten and 1 for a survivor. With both at 0 the result is
    // a draw.
    for (const Side side : kSides) fight.meters(side).health.value = beaten[side] ? 0 : 1;
    fight.step_until([&] { return fight.match().game_state == GameState::game_end; });
    fight.step(100);
    EXPECT_EQ(fight.match().game_winner, winner);
    EXPECT_TRUE(writes(fight, text));
    for (const Side side : kSides)
      EXPECT_TRUE(fight.fighter(side).shows(beaten[side] ? Action::knock_down : Action::victory));
    EXPECT_EQ(fight.advertisements.shown, 0);
    // The step that ended the game and the 100 after it are 101 of the 244, which leaves 143.
    EXPECT_EQ(fight.step_until([&] { return fight.room() == RoomId::rm_main_menu; }), 244 - 101);
    EXPECT_EQ(fight.advertisements.shown, 1);
  }
}

TEST(MatchTest, APlayerWhoDoesNothingLoses) {
  for (const char* enemy : {"tavik", "veyl", "ilvra"}) {
    Fight fight("tavik", enemy, GameType::vs_battle);
    // The limit makes a match that never ends fail the check below instead of running forever.
    for (int step = 0; step < 20000 && fight.room() == RoomId::rm_stage; ++step) fight.step();
    EXPECT_EQ(fight.room(), RoomId::rm_main_menu);
    EXPECT_EQ(fight.match().game_winner, Winner::enemy);
  }
}

TEST(MatchTest, TheComputersComboCountMovesLeftAsItGrowsByWidthsInTheDefaultFont) {
  Fight fight;
  const Font& measure = built_catalogue().font("fnt_ninja_tavik_22");
  // Gives the x of the last matching text, which for an outlined text is the one on top, or -1 if
  // the words are not drawn.
  const auto written_at = [&](std::string_view words) {
    double x = -1;
    const DrawList& list = fight.draw();
    for (const DrawCommand& command : list.commands()) {
      const auto* text = std::get_if<command::DrawText>(&command);
      if (text && list.text_of(*text) == words) x = text->position.x;
    }
    return x;
  };
  const auto expected_at = [&](std::string_view number) {
    // The number and the word are set back from the right edge by their widths, so a wider number
    // starts further left.
    return 1280 - (256 + measure.width(number) + measure.width("Hits!"));
  };
  fight.meters(kEnemy).combo_counter = 9;
  // Keeps the combo alive, so that the next hit counts on from 9 to 10.
  fight.meters(kEnemy).combo_counter_time = 60;
  fight.step();
  EXPECT_EQ(written_at("9"), expected_at("9"));
  hit(fight, kPlayer);
  fight.step();
  EXPECT_EQ(written_at("10"), expected_at("10"));
  EXPECT_LT(expected_at("10"), expected_at("9"));
}

TEST(MatchTest, TheSoundSettingChangesNothingFromTheEntranceToTheMainMenu) {
  HeadlessGame heard;
  HeadlessGame silent;
  // Switched off before the match starts, so that the entrance is compared too.
  silent.game.settings().sound = 0;
  for (HeadlessGame* game : {&heard, &silent}) game->start_match(GameType::vs_battle, "ilvra", "veyl");
  for (int step = 0; step < 20000 && heard.room() == RoomId::rm_stage; ++step) {
    for (HeadlessGame* game : {&heard, &silent}) {
      // Both games get the same keys: attack goes down for the first 3 of every 90 steps.
      step % 90 < 3 ? game->down(Key::attack) : game->up(Key::attack);
      game->step();
    }
    ASSERT_EQ(silent.room(), heard.room());
    // The two rooms are equal here, so leaving the stage ends the comparison for both games before
    // their fighters are read.
    if (heard.room() != RoomId::rm_stage) break;
    for (const Side side : kSides) {
      ASSERT_EQ(silent.game.fighter(side)->position, heard.game.fighter(side)->position) << step;
      ASSERT_EQ(silent.game.match().sides[side].health.value, heard.game.match().sides[side].health.value);
    }
  }
  EXPECT_EQ(heard.room(), RoomId::rm_main_menu);
  EXPECT_EQ(silent.game.match().game_winner, heard.game.match().game_winner);
}

TEST(MatchTest, InPracticeHealthComesBackAtOnce) {
  Fight fight;
  // As much as the full health, so without the refill this hit would mean defeat.
  hit(fight, kEnemy, 10000);
  fight.step();
  EXPECT_EQ(fight.damage_to(kEnemy), 0);
  EXPECT_FALSE(is(fight.enemy(), State::defeat));
}

TEST(MatchTest, AfterAHitTheTrailingHealthWaitsAndTheComboIsForgottenInThe69thStep) {
  Fight fight;
  hit(fight, kEnemy, 25);
  // The trailing value starts to fall in the 60th step by 10 a step: 20 are gone after 61 steps,
  // and the next one takes only the 5 that are left of 25.
  fight.step(59);
  EXPECT_EQ(fight.meters(kEnemy).health.temp, 10000);
  fight.step(2);
  EXPECT_EQ(fight.meters(kEnemy).health.temp, 10000 - 2 * 10);
  fight.step(7);
  EXPECT_EQ(fight.meters(kEnemy).health.temp, 10000 - 25);
  EXPECT_TRUE(writes(fight, "Hits!"));
  fight.step();
  EXPECT_EQ(fight.meters(kPlayer).combo_counter, 0);
}

TEST(MatchTest, StaminaComesBack120StepsAfterItsDropTimerHasRunOut) {
  Fight fight;
  fight.press(Key::dash_left);
  // Counted from after the press: 29 steps for the rest of the drop timer and 119 of the wait make
  // 148.
  EXPECT_EQ(fight.step_until([&] { return fight.meters(kPlayer).stamina.value == 802; }), 29 + 119);
}

TEST(MatchTest, OnlyInAMirrorMatchTheComputerWearsItsSecondCostumeFrozenOrNot) {
  for (const char* enemy : {"veyl", "ilvra"}) {
    Fight fight("veyl", enemy);
    // The player's cast freezes the computer, so the costume must also reach the copy that
    // replaces it.
    fight.launch(kPlayer, 1);
    fight.step(3);
    const auto swapped = [](const command::DrawSprite& sprite) {
      return sprite.style.swap.palette != nullptr;
    };
    // Its frozen copy and its portrait.
    EXPECT_EQ(std::ranges::count_if(drawn(fight, "spr_"), swapped),
              std::string_view(enemy) == "veyl" ? 2 : 0);
  }
}

TEST(MatchTest, ThePicturesOfTheComputersMovesKeepTheirColorsInAMirrorMatch) {
  Fight fight("veyl", "veyl");
  fight.launch(kEnemy, 2);
  fight.step(50);  // in the attack, when the player's side is free again
  const auto swapped = [](const command::DrawSprite& sprite) { return sprite.style.swap.palette != nullptr; };
  // The fighter in its attack, and its portrait, in the second row of veyl's palette.
  const PaletteSwap second_costume{&built_catalogue().sprite(2), 1};
  const auto in_costume = [&](const command::DrawSprite& sprite) {
    return sprite.style.swap == second_costume;
  };
  EXPECT_EQ(std::ranges::count_if(drawn(fight, "spr_veyl_default_"), in_costume), 2);
  const auto lightning = drawn(fight, "spr_veyl_default_skarn_rivulen_");
  // Without any lightning pictures the count of 0 below would prove nothing.
  ASSERT_FALSE(lightning.empty());
  EXPECT_EQ(std::ranges::count_if(lightning, swapped), 0);
}

TEST(MatchTest, TheDebugKeysActOnlyInDebugMode) {
  Fight fight;
  fight.press(Key::debug_player_special_move);
  EXPECT_FALSE(fight.enemy().frozen());

  fight.press(Key::debug_toggle);
  fight.press(Key::debug_player_special_move);
  EXPECT_TRUE(fight.enemy().frozen());
  fight.press(Key::debug_slow_motion);
  EXPECT_EQ(fight.game.steps_per_second(), 6);
  // The restart has to end the running cast as well as put the fighter back.
  fight.press(Key::debug_restart);
  EXPECT_EQ(fight.enemy().position.y, 128);
  EXPECT_FALSE(fight.match().special_move);
}

}  // namespace
}  // namespace korvath
