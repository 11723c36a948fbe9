/*
 * Drives the player with keys and compares the resulting places and meters with sums worked out by
 * hand. Fights start with the player at 352, the opponent at 672 and the ground at 512, and most
 * expected values build on these. Press holds a key for the given number of steps, one by default,
 * then lets go, while down keeps it held.
 */
#include <gmock/gmock.h>

#include "support/fighting.h"

namespace korvath {
namespace {

TEST(MovementTest, TheEntranceFallsFourFasterEachStep) {
  HeadlessGame game;
  game.start_match(GameType::practice, "tavik", "tavik");
  const Fighter& player = *game.game.fighter(kPlayer);
  game.step(14);  // the first only finds that there is no ground
  // The 13 falling steps cover 4, 8 and so on up to 52, together 364, which gives 492. The next 56
  // would pass the ground, so the fall ends at 512.
  EXPECT_EQ(player.position.y, 128 + 4 * (13 * 14 / 2));
  game.step(2);
  EXPECT_EQ(player.position, (Vec2{352, 512}));
  EXPECT_TRUE(player.shows(Action::idle));
  EXPECT_EQ(game.count("obj_player_pa_sfx_ground_dust_jump_effect"), 1);
}

TEST(MovementTest, ARunBuildsUpToTwelveAndStopsAtOnce) {
  Fight fight;
  fight.press(Key::right, 15);
  fight.step(5);
  // The speed grows by one a step: 1 to 12 make 78, and three more steps at 12 make 36. The five
  // steps after the key is let go add nothing.
  EXPECT_EQ(fight.player().position.x, 352 + (12 * 13 / 2) + 3 * 12);
}

TEST(MovementTest, AJumpRises171AndASidewaysKeyJumpsOnceForEachHold) {
  Fight fight;
  fight.down(Key::jump_right);
  fight.step(1 + 18);
  EXPECT_EQ(fight.player().position, (Vec2{352 + 17 * 4, 512 - 171}));
  // The key is still down at landing, so the fighter runs on; a second jump would need a new
  // press.
  fight.step_until_shown(kPlayer, Action::run);
  fight.step(5);
  EXPECT_TRUE(fight.player().grounded());
}

TEST(MovementTest, NeighboursBlockEachOtherButOneThatOverlapsPassesThrough) {
  Fight fight;
  fight.press(Key::right, 60);
  EXPECT_EQ(fight.player().position.x, 672 - 32);

  // A single unit of overlap is enough to switch the blocking off, so the fighter can walk out on
  // the far side.
  fight.player().position.x += 1;
  fight.press(Key::right, 20);
  EXPECT_GT(fight.player().position.x, 672 + 32);
  EXPECT_EQ(fight.player().cha_var_direction, Facing::right);
}

TEST(MovementTest, TheStripKeepsAFighterInViewAndLetsOneOutsideWalkBack) {
  Fight fight;
  fight.press(Key::left, 120);
  EXPECT_EQ(fight.player().position.x, fight.game.world().room().view.x + 16 + 16);

  fight.place(40, 990);
  // The player now stands outside the strip, and must still be able to move inwards.
  fight.press(Key::right, 3);
  EXPECT_GT(fight.player().position.x, 40);
}

TEST(MovementTest, AForwardDashStopsAtTheOpponentAndHitsOnce) {
  Fight fight;
  fight.press(Key::dash_right, 40);
  EXPECT_EQ(fight.player().position.x, 640);
  // One blow of 70, although the dash key stays down long after contact.
  EXPECT_EQ(fight.damage_to(kEnemy), 70);
  EXPECT_EQ(fight.meters(kPlayer).stamina.value, 800);
}

TEST(MovementTest, ABackDashCovers256AndNeeds400Stamina) {
  // Exactly 400 is enough for the dash, and 399 leaves the fighter where it stood.
  for (const auto& [stamina, x] : {std::pair{400, 640 - 256}, {399, 640}}) {
    Fight fight;
    fight.place(640, 672);
    fight.meters(kPlayer).stamina.value = stamina;
    fight.press(Key::dash_left, 20);
    EXPECT_EQ(fight.player().position.x, x);
  }
}

TEST(MovementTest, ADashPressedInTheLastStepOfAnotherIsAWholeDash) {
  Fight fight;
  fight.place(700, 740);
  fight.press(Key::dash_left);
  fight.step(15);
  fight.press(Key::dash_left, 20);
  // Two full dashes of 256 lead from 700 to 188; a second one cut short by the end of the first
  // would stop before that.
  EXPECT_EQ(fight.player().position.x, 700 - 2 * 256);
  EXPECT_EQ(fight.meters(kPlayer).stamina.value, 1200 - 2 * 400);
}

TEST(MovementTest, AChargeGains15AStepInsideItsAurasWhichFadeAfterIt) {
  Fight fight;
  fight.meters(kPlayer).chakra.value = 0;
  fight.press(Key::charge, 20);
  fight.step();
  // Each of the 20 steps with the key held adds 15, so 300 in all.
  EXPECT_EQ(fight.meters(kPlayer).chakra.value, 20 * 15);
  EXPECT_EQ(fight.count("obj_player_pa_sfx_chakra_charge_back"), 1);
  EXPECT_EQ(fight.count("obj_player_pa_sfx_chakra_charge_front"), 1);
  fight.step(10);
  EXPECT_EQ(fight.count("obj_player_pa_sfx_chakra_charge_back"), 0);
}

}  // namespace
}  // namespace korvath
