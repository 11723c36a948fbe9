/*
 * Strikes a fighter directly with hit and follows what its defence makes of it: stun, fall, guard,
 * escape or defeat. Because hit needs no attacker's animation, the blow falls exactly between two
 * steps, and the counts that follow start from a known moment. Most results are read from the
 * action shown, the meters and the position.
 */
#include <gmock/gmock.h>

#include "support/fighting.h"

namespace korvath {
namespace {

// Pushes 16 units to the left in each step of the flight.
constexpr KnockBack kFromTheRight{-16, -1};

TEST(DefenceTest, APlainHitStunsFor35StepsWithThePoseOfItsDirection) {
  Fight fight;
  hit(fight, kPlayer);
  fight.step();
  EXPECT_TRUE(fight.player().shows(Action::take_damage));
  EXPECT_EQ(fight.count("obj_player_pa_sfx_hit_effect"), 32);
  EXPECT_EQ(fight.step_until_shown(kPlayer, Action::idle), 35);

  // The opponent jumps from the right side to x 100, behind a player at 352 who still looks right,
  // so the same hit gives the other pose.
  fight.enemy().position.x = 100;  // before the player can turn
  hit(fight, kPlayer);
  fight.step();
  EXPECT_TRUE(fight.player().shows(Action::take_backstab_damage));
}

TEST(DefenceTest, AKnockedDownFighterFliesEightStepsLies60StandsUpIn19AndCannotBeHitMeanwhile) {
  Fight fight;
  hit(fight, kPlayer, 8, kFromTheRight);
  fight.step_until_shown(kPlayer, Action::knock_down);
  // Eight steps of 16 units carry the player 128 to the left.
  EXPECT_EQ(fight.player().position.x, 352 - 8 * 16);
  hit(fight, kPlayer);
  EXPECT_EQ(fight.step_until_shown(kPlayer, Action::stand_up), 59);
  hit(fight, kPlayer);
  EXPECT_EQ(fight.step_until_shown(kPlayer, Action::idle), 19);
  // Only the first hit's 8 counts. The two hits made while lying and while standing up would each
  // have added more.
  EXPECT_EQ(fight.damage_to(kPlayer), 8);
}

TEST(DefenceTest, AGuardPaysInStaminaButIsStillKnockedBack) {
  Fight fight;
  fight.down(Key::down);
  fight.step();
  hit(fight, kPlayer);
  hit(fight, kPlayer, 70, kFromTheRight);
  fight.step();
  EXPECT_EQ(fight.damage_to(kPlayer), 0);
  // Each of the two hits costs 120 stamina, whether or not it knocks back.
  EXPECT_EQ(fight.meters(kPlayer).stamina.value, 1200 - 2 * 120);
  EXPECT_TRUE(is(fight.player(), State::knock_down));
}

TEST(DefenceTest, AGuardWithoutStaminaFallsEvenWhileUpIsHeldToo) {
  Fight fight;
  fight.down(Key::down);
  fight.step();
  fight.down(Key::up);
  // Full stamina of 1200 pays for ten hits at 120, so the eleventh is the first to take health.
  for (int i = 0; i < 11; ++i) {
    hit(fight, kPlayer);
    fight.step();
  }
  EXPECT_EQ(fight.damage_to(kPlayer), 70);
}

void escape_from_a_hit(Fight& fight) {
  // The hit comes first because the keys are meant to answer it; down must be held while stance is
  // pressed.
  hit(fight, kPlayer);
  fight.down(Key::down);
  fight.press(Key::stance);
  fight.up(Key::down);
  fight.step(2);
}

TEST(DefenceTest, TheEscapeLandsBehindTheTargetOrBacksAwayFromAWallButNeverIntoOne) {
  struct Case {
    double from, target, to;
  };
  for (const auto [from, target, to] :
       {Case{496, 528, 560}, {560, 528, 496}, {950, 982, 854}, {990, 970, 992}, {33, 50, 32}}) {
    Fight fight;
    fight.place(from, target);
    escape_from_a_hit(fight);
    EXPECT_EQ(fight.player().position.x, to) << from << " against " << target;
    EXPECT_EQ(fight.meters(kPlayer).chakra.value, 5000 - 1500);
  }
}

TEST(DefenceTest, TheEscapeNeeds1500Chakra) {
  Fight fight;
  fight.meters(kPlayer).chakra.value = 1499;
  escape_from_a_hit(fight);
  EXPECT_EQ(fight.player().position.x, 352);
}

TEST(DefenceTest, TheOpponentFacesTheLogUntilItFadesAfter60Steps) {
  Fight fight;
  fight.close_in();
  escape_from_a_hit(fight);
  fight.step(58);
  EXPECT_EQ(fight.count("obj_player_pa_mirrow_no_jutsu"), 1);
  // The player is already behind the opponent, but the log still holds its attention; it turns
  // only once the log has given way to its effect.
  EXPECT_EQ(fight.enemy().cha_var_direction, Facing::right);
  fight.step(2);
  EXPECT_EQ(fight.count("obj_player_pa_sfx_mirrow_no_jutsu"), 1);
  EXPECT_EQ(fight.enemy().cha_var_direction, Facing::left);
  fight.step(30);
  EXPECT_EQ(fight.count("obj_player_pa_sfx_mirrow_no_jutsu"), 0);
}

TEST(DefenceTest, AHitRightAfterTheKillingBlowDoesNotKeepTheLoserStandingOrTheMatchGoing) {
  for (const Side loser : kSides) {
    Fight fight("tavik", "tavik", GameType::vs_battle);
    // The second blow arrives one step after the fatal one and must neither interrupt the fall nor
    // change the winner.
    for (int i = 0; i < 2; ++i) {
      hit(fight, loser, 10000);
      fight.step();
    }
    EXPECT_LT(fight.step_until_shown(loser, Action::knock_down), 20);
    fight.step_until([&] { return fight.match().game_state == GameState::game_end; });
    EXPECT_EQ(fight.match().game_winner, loser == kPlayer ? Winner::enemy : Winner::player);
  }
}

}  // namespace
}  // namespace korvath
