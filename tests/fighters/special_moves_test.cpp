/*
 * Launches special moves in simulated fights and compares step counts, hits, damage and positions
 * with exact expected numbers. A case usually places the fighters, launches a move, steps to a
 * certain phase or to the move's end, and then reads the meters, the objects or the drawn sprites.
 * Most expectations are sums of phase lengths or hit counts, so a changed animation or move speed
 * shows up here as a different total. The steps already taken matter: waits and remaining lengths
 * are counted from the launch, and the order of launch, hit and step decides what is being tested.
 */
#include <gmock/gmock.h>

#include "fighters/core/move_object.h"
#include "support/fighting.h"

namespace korvath {
namespace {

// Counts from the moment of the call, so steps taken earlier have to be subtracted from the
// expected length. A move of 97 steps that has already run for 82 gives 15.
int steps_of_move(Fight& fight, Side side) {
  return fight.step_until([&] { return fight.fighter(side).cha_act.none(kSpecials); });
}

TEST(SpecialMovesTest, AtCloseRangeEachMoveTakesItsStepsAndDealsItsHitsOnBothSidesAndLeavesNothingBehind) {
  struct Case {
    const char* name;
    int move, cost, steps, hits, damage;
  };
  // The sums keep the parts of a move apart. For tavik's move 1 they give 48 + 21 + 10 + 21 - 3 =
  // 97 steps and 16 + 9 + 7 + 1 = 33 hits of 8, so 264 damage. For veyl's move 3 the hits differ
  // in strength: 16 of 32 and 35 of 16 give 512 + 560 = 1072.
  const Case cases[] = {
      {"tavik", 1, 1000, 48 + 21 + 10 + 21 - 3, 16 + 9 + 7 + 1, 33 * 8},
      {"tavik", 2, 1500, 48 + 21 + 30 + 21 - 3, 16 + 29 + 7 + 1, 53 * 8},
      {"tavik", 3, 2500, 48 + 60 + 21 + 100 + 30 - 4, 16 + 99 + 21 + 1, 137 * 8},
      {"tavik", 4, 1000, 21, 1, 350},
      {"veyl", 1, 1000, 48 + 21 + 10 + 21 - 3, 16 + 9 + 7 + 1, 33 * 8},
      {"veyl", 2, 1500, 48 + 21 + 30 + 21 - 3, 16 + 29 + 7 + 1, 53 * 8},
      {"veyl", 3, 2500, 100 + 21 + 21 + 30 - 3, 16 + 20 + 14 + 1, 16 * 32 + 35 * 16},
      {"veyl", 4, 1000, 16 + 21 + 1 + 7 - 3, 1, 350},  // a target that is down cuts the loop short
      {"ilvra", 1, 1000, 36 + 19 + 3 + 13 - 3, 17, 17 * 32},
      {"ilvra", 2, 1500, 36 + 19 + 3 + 13 - 3, 17, 17 * 32},
      {"ilvra", 4, 1000, 28, 0, 0},
  };
  for (const auto& [name, move, cost, steps, hits, damage] : cases) {
    for (const Side side : kSides) {
      SCOPED_TRACE(testing::Message() << name << " " << move << " " << to_string(side));
      Fight fight(name, name);
      fight.close_in();
      fight.launch(side, move);
      // The cost is gone as soon as launch returns, before the move has run. Hits and damage, in
      // contrast, are complete after steps_of_move, which is why they are read below it.
      EXPECT_EQ(fight.meters(side).chakra.value, 5000 - cost);
      EXPECT_EQ(steps_of_move(fight, side), steps);
      // The computer's ilvra strikes before the player's does, which gives her smashes one more hit.
      const int extra = side == kEnemy && std::string_view(name) == "ilvra" && hits > 0 ? 1 : 0;
      EXPECT_EQ(fight.meters(side).combo_counter, hits + extra);
      EXPECT_EQ(fight.damage_to(opposite(side)), damage + 32 * extra);

      // Objects and clones may outlive the move itself, so they get 30 more steps to go away
      // before the side is expected to be empty.
      fight.step(30);
      const Team& team = fight.fighter(side).team;
      EXPECT_FALSE(team.move_objects.exists() || team.clones.exists());
      EXPECT_EQ(fight.match().flash.alpha, 0);
    }
  }
}

TEST(SpecialMovesTest, LettersLast33StepsAndAMoveNeedsItsWholeCost) {
  struct Case {
    int wait, chakra;
    bool starts;
  };
  // The first two cases stand on either side of the time limit, with 32 steps of waiting still
  // good and 33 too many. The third has no wait at all and fails for a single missing point of
  // chakra.
  for (const auto [wait, chakra, starts] : {Case{32, 1000, true}, {33, 1000, false}, {0, 999, false}}) {
    Fight fight;
    fight.meters(kPlayer).chakra.value = chakra;
    fight.down(Key::stance);
    fight.press(Key::left);
    fight.press(Key::left);
    fight.step(wait);
    fight.up(Key::stance);
    fight.step(2);
    EXPECT_EQ(fight.player().shows(special(1, Phase::cast)), starts) << wait;
  }
}

TEST(SpecialMovesTest, TheLongestRunMoves23TimesAndAMoveThatFallsShortIsCalledOff) {
  for (const auto& [side, move] : {std::pair{kPlayer, 1}, {kEnemy, 3}}) {
    for (const int gap_left : {38, 39}) {
      Fight fight;
      // With gap_left at 38 the fighters stand at 250 and 734. A run of 23 times 18 covers 414,
      // which leaves 734 - 664 = 70 between them, and that is still near enough. One unit more,
      // 71, calls the move off.
      fight.place(250, 250 + 32 + 23 * 18 + gap_left);
      fight.launch(side, move);
      steps_of_move(fight, side);
      EXPECT_EQ(fight.fighter(side).cha_var_cancel_special_move, gap_left > 38);
      // The enemy runs the other way, from 734 down by 414 to 320, or from 735 to 321. The
      // position is the same sum whether or not the move was called off, because the whole run has
      // been made by then.
      EXPECT_EQ(fight.fighter(side).position.x, side == kPlayer ? 250 + 23 * 18 : 250 + 32 + gap_left);
    }
  }
}

TEST(SpecialMovesTest, AMoveAgainstATargetThatIsDownPlaysOnlyItsFinish) {
  struct Case {
    const char* name;
    int move, steps, cost;
  };
  for (const auto& [name, move, steps, cost] :
       {Case{"tavik", 1, 48 + 21 - 1, 1000}, {"veyl", 3, 100 + 30 - 1, 2500}}) {
    Fight fight(name);
    fight.close_in();
    // Puts the opponent down before the launch. The blow itself deals nothing, so the damage check
    // below sees the move alone.
    hit(fight, kEnemy, 0, KnockBack{0, -1});
    fight.launch(kPlayer, move);
    // The phases between cast and finish drop out: 68 steps in place of 97 for tavik, 129 in place
    // of 169 for veyl. The price stays the full one.
    EXPECT_EQ(steps_of_move(fight, kPlayer), steps) << name;
    EXPECT_EQ(fight.damage_to(kEnemy), 0) << name;
    EXPECT_EQ(fight.count("obj_veyl_default_qilvar_thunderbolt"), 0);
    EXPECT_EQ(fight.meters(kPlayer).chakra.value, 5000 - cost) << name;
  }
}

TEST(SpecialMovesTest, AJumpKeyDuringAMoveHoldsItsPhaseForOneStep) {
  Fight fight;
  fight.close_in();
  fight.launch(kPlayer, 1);
  fight.step(9);
  fight.press(Key::up);
  // The undisturbed move takes 97 steps. The key adds one, and ten have passed already, nine by
  // step and one by the press, which leaves 88.
  EXPECT_EQ(steps_of_move(fight, kPlayer), 48 + 21 + 10 + 21 - 3 + 1 - 10);
  EXPECT_EQ(fight.damage_to(kEnemy), 33 * 8);
}

// Offsets ahead of the fighter and below its feet, in the phase's first four steps and from its fifth.
TEST(SpecialMovesTest, EachMoveObjectIsHeldBackForFourStepsOfItsPhaseAndThenThrustOrRaised) {
  struct Case {
    int move;
    Phase phase;
    Vec2 held, thrust;
    int held_depth, thrust_depth;
  };
  const Case cases[] = {
      {1, Phase::attack_start, {-34, -38}, {44, -40}, -120, -120},
      {2, Phase::attack_start, {-20, -38}, {61, -40}, -112, -112},
      {3, Phase::stance, {-8, -46}, {-10, -78}, -120, -112},
      {3, Phase::attack_start, {-34, -38}, {10, -40}, -120, -120},
  };
  for (const auto& [move, phase, held, thrust, held_depth, thrust_depth] : cases) {
    for (const Side side : kSides) {
      SCOPED_TRACE(testing::Message() << move << " " << to_string(phase) << " " << to_string(side));
      Fight fight;
      fight.close_in();
      fight.launch(side, move);
      fight.step_until_shown(side, special(move, phase));
      const Fighter& fighter = fight.fighter(side);
      for (int step = 1; step <= 5; ++step) {
        // The pointer is used without a test, so the object has to exist from the first step of
        // the phase that step_until_shown stops at.
        const MoveObject& object = *fighter.team.move_objects.first();
        const Vec2 offset = step < 5 ? held : thrust;
        // Measuring from the fighter through ahead() lets one row of the table serve both sides.
        EXPECT_EQ(object.position, fighter.ahead(offset)) << step;
        EXPECT_EQ(object.depth, step < 5 ? held_depth : thrust_depth) << step;
        fight.step();
      }
    }
  }
}

TEST(SpecialMovesTest, AHitAfterTheCastEndsTheMoveWithItsObjectItsPartnerAndItsFlash) {
  for (const int move : {2, 3}) {
    Fight fight;
    fight.close_in();
    fight.launch(kPlayer, move);
    fight.step_until_shown(kPlayer, special(move, Phase::attack_loop));
    fight.step(5);
    // The knock back is set on the fighter directly, five steps into the attack loop and thus well
    // after the cast, while the move's object and flash can still be up.
    fight.player().set_knock_back(KnockBack{-16, -1});
    fight.step(2);
    EXPECT_TRUE(fight.player().cha_act.none(kSpecials));
    EXPECT_FALSE(fight.player().team.move_objects.exists() || fight.player().team.clones.exists());
    EXPECT_EQ(fight.match().flash.alpha, 0);
  }
}

TEST(SpecialMovesTest, AMoveThatStartsInTheAirComesDownAndGoesOn) {
  Fight fight;
  fight.press(Key::up, 10);
  // The combo is written straight into its field, with no stance key or letters, while the jump
  // still has the fighter in the air. The assertion after the next step makes sure that a move did
  // start, since otherwise the wait below would end at once.
  fight.player().cha_attr_special_move_combo = "aa";
  fight.step();
  ASSERT_TRUE(fight.player().cha_act.any(kSpecials));
  steps_of_move(fight, kPlayer);
  // The same 264 as for this move at close range, so the start in the air costs no hits.
  EXPECT_EQ(fight.damage_to(kEnemy), 33 * 8);
}

TEST(SpecialMovesTest, AMoveObjectPlaysItsWholeFinishWhateverFrameItWasAt) {
  // The beast's loop is cut short at each of its frames in turn, among them frame 4, at which its finish
  // ends.
  for (int loop_steps = 1; loop_steps <= 17; ++loop_steps) {
    Fight fight("veyl");
    fight.launch(kPlayer, 3);
    fight.step_until_shown(kPlayer, special(3, Phase::attack_loop));
    // The wait above already stands on the loop's first step, so loop_steps - 1 more reach the
    // frame to be cut: none for 1, sixteen for 17.
    fight.step(loop_steps - 1);
    hit(fight, kEnemy, 0, KnockBack{0, -1});
    fight.step_until_shown(kPlayer, special(3, Phase::attack_finish));
    EXPECT_EQ(fight.step_until([&] { return fight.count("obj_veyl_default_qilvar") == 0; }), 15)
        << loop_steps;
  }
}

TEST(SpecialMovesTest, ProjectilesCrossTheStageAndEndAtAWallIfTheyMiss) {
  for (const char* name : {"tavik", "veyl"}) {
    for (const bool dodged : {false, true}) {
      Fight fight(name);
      fight.launch(kPlayer, 4);
      fight.step(8);
      // Moved to x 200 after the projectile is under way, the opponent is out of its path, and the
      // shot has to end at the wall. In both cases the remaining 120 steps must be enough for
      // everything to disappear.
      if (dodged) fight.enemy().position.x = 200;
      fight.step(120);
      EXPECT_EQ(fight.damage_to(kEnemy), dodged ? 0 : 350) << name;
      EXPECT_FALSE(fight.player().team.move_objects.exists() || fight.player().team.clones.exists());
    }
  }
}

TEST(SpecialMovesTest, QilvarReachesFromTheStartingPlacesAndBringsOneThunderbolt) {
  Fight fight("veyl");
  fight.launch(kPlayer, 3);
  fight.step(125);
  EXPECT_EQ(fight.count("obj_veyl_default_qilvar_thunderbolt"), 1);
  steps_of_move(fight, kPlayer);
  // These are the 51 hits and the 1072 damage of the close range table, so the longer way to the
  // target loses nothing.
  EXPECT_EQ(fight.meters(kPlayer).combo_counter, 16 + 20 + 14 + 1);
  EXPECT_EQ(fight.damage_to(kEnemy), 1072);
}

TEST(SpecialMovesTest, ARecastOnlyTurnsTheFlyingFireballWhoseBoxStaysOnTheSideItWasMadeFor) {
  Fight fight("veyl");
  // The 800 units between the fighters keep the first fireball in flight until the second cast.
  fight.place(200, 1000);
  fight.launch(kPlayer, 4);
  steps_of_move(fight, kPlayer);
  fight.enemy().position.x = 100;  // now behind her
  fight.step();
  fight.launch(kPlayer, 4);
  fight.step_until([&] { return fight.count("obj_player_pa_sfx_explosion") == 1; });
  // No second fireball is left over once the burst has appeared, which shows that the recast
  // turned the old one and made no other.
  EXPECT_EQ(fight.player().team.move_objects.count(), 0);
  // It came back and burst at the opponent, but its box stood behind it.
  const auto explosion = drawn(fight, "spr_sfx_explosion_right");
  ASSERT_FALSE(explosion.empty());
  // Veyl stands at 200, so a burst to the left of that means that the ball flew back past her.
  EXPECT_LT(explosion.front().position.x, 200);
  EXPECT_EQ(fight.damage_to(kEnemy), 0);
}

// Where the side's newest hitbox has its top left corner.
Vec2 newest_box(const Team& team) {
  Vec2 corner;
  team.hitboxes.for_all([&](const Instance& box) { corner = box.position; });
  return corner;
}

TEST(SpecialMovesTest, VeylsBoxesStandWhereHerFacingPutsThemAndSomeAreNoMirrorImages) {
  // Measured from the fighter, from her target's x at her own height, or from the fireball.
  enum class From : std::uint8_t { fighter, target, fireball };
  struct Case {
    const char* what;
    int move;  // 6 for the finisher
    double from_position;
    From from;
    Vec2 facing_left, facing_right;
  };
  const Case cases[] = {
      {"finisher's flurry", 6, 5, From::fighter, {18, -51}, {-51, -51}},
      {"finisher's last blow", 6, 9.2, From::fighter, {18, -51}, {-50, -51}},
      {"skarn", 1, 0, From::fighter, {18, -51}, {-51, -51}},
      {"skarn rivulen", 2, 0, From::fighter, {-64, -65}, {-65, -65}},
      {"qilvar", 3, 0, From::target, {-16, -256}, {-17, -256}},
      {"blazorb", 4, 0, From::fireball, {-18, -14}, {-31, -14}},
  };
  for (const auto& [what, move, from_position, from, facing_left, facing_right] : cases) {
    for (const Side side : kSides) {
      SCOPED_TRACE(testing::Message() << what << " " << to_string(side));
      Fight fight("veyl", "veyl");
      fight.close_in();
      Fighter& veyl = fight.fighter(side);
      move == 6 ? fight.attack_up_to(side, 6) : fight.launch(side, move);
      // A plain variable for the lambda below, because not every compiler lets a lambda capture a
      // structured binding.
      const double first_position = from_position;
      // Both conditions are needed. The frame alone could be reached before a box exists, and a
      // box alone could be an earlier one: the 9.2 of the last blow skips those of the flurry,
      // which start at 5.
      fight.step_until([&] { return veyl.frame() >= first_position && veyl.team.hitboxes.exists(); });

      Vec2 origin = veyl.position;
      if (from == From::target) origin.x = veyl.cha_var_enemy().position.x;
      if (from == From::fireball) origin = veyl.team.move_objects.first()->position;
      // The player's side, on the left, takes the facing_left column. Its 18 puts a box to the
      // right of the fighter, toward the opponent.
      EXPECT_EQ(newest_box(veyl.team) - origin, side == kPlayer ? facing_left : facing_right);
    }
  }
}

TEST(SpecialMovesTest, AFireballBurstsIntoOneBatchOfSmokeAndFizzlesOnAFrozenOpponent) {
  Fight fight("veyl");
  fight.place(200, 800);
  fight.launch(kPlayer, 4);
  steps_of_move(fight, kPlayer);
  // This second cast happens while the ball is still flying, so the burst meets an opponent who is
  // frozen and takes no damage.
  fight.launch(kPlayer, 1);
  fight.step_until([&] { return fight.count("obj_player_pa_sfx_explosion") == 1; });
  EXPECT_EQ(fight.count("obj_player_pa_sfx_explosion_black_smoke_particles"), 64);
  EXPECT_EQ(fight.damage_to(kEnemy), 0);
}

TEST(SpecialMovesTest, VollenBrakkaLiftsLeapsAndSlams) {
  Fight fight("ilvra");
  fight.close_in();
  fight.launch(kPlayer, 3);
  // The steps add up from the launch: after 61 the opponent is still on the ground at 512, the
  // 62nd lifts it by 32, and after 82 the player is 90 up. The whole move lasts 97, so 15 remain.
  fight.step(61);
  EXPECT_EQ(fight.enemy().position.y, 512);
  fight.step();
  EXPECT_EQ(fight.enemy().position.y, 512 - 32);
  fight.step(20);
  EXPECT_EQ(fight.player().position.y, 512 - 90);
  EXPECT_EQ(steps_of_move(fight, kPlayer), 97 - 82);
  // 23 hits of 32 make 736, and the slam adds 400 for 1136.
  EXPECT_EQ(fight.damage_to(kEnemy), (13 + 10) * 32 + 400);
  EXPECT_EQ(fight.count("obj_player_pa_sfx_earth_shake"), 1);
}

TEST(SpecialMovesTest, TheHealGives400ButNeverMoreThanWasLost) {
  // A loss of 1000 shrinks to 600. A loss of 10 has to stop at 0, where an unlimited heal would
  // give -390.
  for (const auto& [lost, left] : {std::pair{1000, 600}, {10, 0}}) {
    Fight fight("ilvra");
    fight.meters(kPlayer).health.value -= lost;
    fight.launch(kPlayer, 4);
    steps_of_move(fight, kPlayer);
    EXPECT_EQ(fight.damage_to(kPlayer), left);
  }
}

TEST(SpecialMovesTest, AnEarthShakeThrows18StonesInTheColorsOfItsStage) {
  for (const Stage stage : {Stage::training_field, Stage::desert_night}) {
    Fight fight("ilvra");
    fight.start_match(GameType::practice, "ilvra", "tavik", stage);
    fight.step(20);
    fight.launch(kPlayer, 2);
    fight.step(60);
    const auto earth = drawn(fight, "spr_sfx_earth_shake");
    // The shake and its stones share one sprite name, so the search finds 19 sprites: one shake
    // and 18 stones.
    EXPECT_EQ(earth.size(), 1U + 18U);
    for (const auto& sprite : earth) EXPECT_EQ(sprite.style.swap.row, stage == Stage::desert_night ? 1 : 0);
  }
}

}  // namespace
}  // namespace korvath
