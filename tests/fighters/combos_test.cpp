/*
 * Plays attack chains step by step and compares their timing, damage and extra objects with exact
 * numbers. The fighters are first brought together or set at a chosen distance, then attack_up_to
 * carries a chain to a given stage, and the steps are counted from there. The player attacks by
 * key and the other side by a request in its mind, so both are tried where their timing may
 * differ. Positions grow downwards: a smaller y is higher up.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "fighters/core/move_object.h"
#include "support/fighting.h"

namespace korvath {
namespace {

using testing::ElementsAreArray;

TEST(CombosTest, TheFastestComboEntersItsStagesOnTimeAndIs19HitsFor462) {
  struct Case {
    const char* name;
    Side side;
    std::array<int, 6> entries;
  };
  const Case cases[] = {
      {"tavik", kPlayer, {0, 8, 18, 35, 45, 59}}, {"tavik", kEnemy, {0, 8, 18, 35, 45, 75}},
      {"veyl", kPlayer, {0, 8, 16, 30, 44, 58}},  {"veyl", kEnemy, {0, 8, 16, 30, 44, 58}},
      {"ilvra", kPlayer, {0, 8, 16, 33, 44, 58}}, {"ilvra", kEnemy, {0, 8, 16, 33, 44, 58}},
  };
  for (const auto& [name, side, entries] : cases) {
    SCOPED_TRACE(testing::Message() << name << " " << to_string(side));
    Fight fight(name, name);
    fight.close_in();
    fight.mind().cha_ai_act.set(Request::attack, side == kEnemy);
    std::vector<int> entered;
    for (int step = 0; step < 120; ++step) {
      // The player's key is pressed anew in each step until the sixth stage has begun, and then
      // left alone so that it starts no further chain.
      side == kPlayer&& entered.size() < 6 ? fight.press(Key::attack) : fight.step();
      // The stage number exceeds the count of entries only when a new stage has begun, so each is
      // noted once, with its step. Tavik as the player gives 0, 8, 18, 35, 45 and 59.
      if (fight.fighter(side).cha_attr_attack_combo > std::ssize(entered)) entered.push_back(step);
    }
    EXPECT_THAT(entered, ElementsAreArray(entries));
    EXPECT_EQ(fight.meters(side).combo_counter, 5 + 13 + 1);
    // Five hits of 70 and fourteen of 8 are 350 + 112 = 462, from the 19 hits counted above.
    EXPECT_EQ(fight.damage_to(opposite(side)), 5 * 70 + 14 * 8);
    EXPECT_TRUE(fight.fighter(opposite(side)).down());
  }
}

TEST(CombosTest, OnlyThePlayersIlvraLandsHerBlowsAStepLate) {
  struct Case {
    const char* name;
    Side side;
    int steps;
  };
  for (const auto [name, side, steps] :
       {Case{"veyl", kPlayer, 9}, {"ilvra", kEnemy, 9}, {"ilvra", kPlayer, 10}}) {
    Fight fight(name, name);
    fight.close_in();
    fight.attack_up_to(side, 1);
    const Side victim = opposite(side);
    EXPECT_EQ(fight.step_until([&] { return fight.damage_to(victim) > 0; }), steps) << name;
  }
}

TEST(CombosTest, BeyondAGapOf32ThereIsNoFinisherAndANewChainWaits60Steps) {
  Fight fight;
  // Fighters side by side stand 32 apart, so these 65 units leave a gap of 33, one more than the
  // finisher allows.
  fight.place(500, 500 + 32 + 33);
  fight.attack_up_to(kPlayer, 5);
  int steps = 0;
  do {
    fight.press(Key::attack);
    ++steps;
    // Checked after each press, since a finisher that came and went would not show in the final
    // count.
    ASSERT_NE(fight.player().cha_attr_attack_combo, 6);
  } while (fight.player().cha_attr_attack_combo != 1 && steps < 100);
  EXPECT_EQ(steps, 60);
}

TEST(CombosTest, AnAirAttackHangsFor17StepsOncePerJump) {
  Fight fight;
  fight.press(Key::up, 10);
  fight.press(Key::attack);
  const double height = fight.player().position.y;
  // The height stays the same for 17 steps, and the 18th is the first to change it. The second
  // attack below belongs to the same jump and so must not start.
  EXPECT_EQ(fight.step_until([&] { return fight.player().position.y != height; }), 17 + 1);
  fight.press(Key::attack);
  EXPECT_FALSE(is(fight.player(), State::air_attack_combo));
}

TEST(CombosTest, AnAirAttackKnocksDownOnlyATargetInTheAir) {
  for (const bool target_jumps : {false, true}) {
    Fight fight;
    fight.close_in();
    fight.press(Key::up, 2);
    fight.press(Key::attack);
    fight.step(6);
    // The target is lifted by hand shortly before the blow lands, so the two runs differ in
    // nothing but its height. The damage is 70 in both, and only the lifted one goes down.
    if (target_jumps) fight.enemy().position.y -= 30;
    fight.step(4);
    EXPECT_EQ(fight.damage_to(kEnemy), 70);
    EXPECT_EQ(fight.enemy().down(), target_jumps);
  }
}

TEST(CombosTest, AFinisherCallsOneCloneEvenFromFrame0OfTheAnimationBefore) {
  Fight fight;
  fight.close_in();
  fight.attack_up_to(kPlayer, 5);
  fight.step(23);
  fight.press(Key::attack);  // in the first step of "idle"
  ASSERT_TRUE(fight.player().shows(Action::idle, kFirstStep));
  fight.step(5);
  // Exactly one: starting from a frame 0 left by the idle animation must neither skip the clone
  // nor call it twice.
  EXPECT_EQ(fight.count("obj_player_pa_ai"), 1);
}

TEST(CombosTest, VeylsFinisherSetsAFlameAheadThatLightsAtItsFrame3AndBurnsOutAtItsOwnFrame7) {
  for (const Side side : kSides) {
    SCOPED_TRACE(to_string(side));
    Fight fight("veyl", "veyl");
    fight.close_in();
    fight.attack_up_to(side, 6);
    const Fighter& veyl = fight.fighter(side);
    const std::string sparks = fmt::format("obj_{}_pa_sfx_fire_sparks", to_string(side));
    // Looked up afresh at each use, because the flame appears and ends during the test and a kept
    // pointer would go stale.
    const auto flame = [&] { return veyl.team.move_objects.first(); };

    // The finisher's frame 0 is seen in its second step, and its frame 3.3 in its 13th.
    fight.step();
    EXPECT_EQ(flame(), nullptr);
    fight.step();
    ASSERT_NE(flame(), nullptr);
    const Vec2 ahead{52.0 * veyl.cha_var_direction_finding(), -45};
    EXPECT_EQ(flame()->position, veyl.position + ahead);
    // It waits in its first picture, whatever the facing, and then lights in the picture of its facing.
    fight.step(10);
    EXPECT_FALSE(drawn(fight, "spr_veyl_default_embrel_attack_left").empty());
    fight.step();
    EXPECT_FALSE(
        drawn(fight, "spr_veyl_default_embrel_attack_" + std::string(to_string(veyl.cha_var_direction)))
            .empty());
    // From then its own frames: 3 sparks in each step from 3.3 to 6.3, and its end at 7.2.
    fight.step(24);
    EXPECT_NE(flame(), nullptr);
    // Frames advance by 0.3, so 3.3 to 6.3 takes 11 steps with both ends. The count is of sparks
    // that still exist, so it also needs the earliest ones to last until now.
    EXPECT_EQ(fight.count(sparks), 11 * 3);
    fight.step();
    EXPECT_EQ(flame(), nullptr);
  }
}

TEST(CombosTest, IlvrasFinisherGlowStandsAtHerFistFromItsFirstStep) {
  Fight fight("tavik", "ilvra");
  fight.close_in();
  fight.attack_up_to(kEnemy, 6);
  fight.step();
  const auto glow = drawn(fight, "spr_ilvra_default_brakka_finisher_attack_right");
  ASSERT_FALSE(glow.empty());
  EXPECT_EQ(glow.front().position, (Vec2{528 + 11, 512 - 55}));
}

}  // namespace
}  // namespace korvath
