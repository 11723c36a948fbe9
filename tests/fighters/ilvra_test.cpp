#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/fighting.h"

// What only ilvra does: the slam, the lift and leap, the heal and its particles, and the distances of her
// rising strike.

namespace korvath {
namespace {

constexpr Color kKnockBackBox{255, 0, 255};

int steps_of_move(Fight& fight, Side side) {
  return fight.step_until([&] { return fight.fighter(side).cha_act.none(kSpecials); });
}

// The first box that sends its victim flying, as the debug view shows it, from ilvra's feet.
Rect slam_from_her_feet(Fight& fight, Side side) {
  fight.game.game_debug() = true;
  fight.launch(side, 3);
  for (int step = 0; step < 120; ++step) {
    fight.step();
    for (const DrawCommand& command : fight.draw().commands()) {
      const auto* rectangle = std::get_if<command::DrawRectangle>(&command);
      if (!rectangle || rectangle->style.color != kKnockBackBox) continue;
      const Vec2 feet = fight.fighter(side).position;
      return {rectangle->area.x - feet.x, rectangle->area.y - feet.y, rectangle->area.width,
              rectangle->area.height};
    }
  }
  return {};
}

TEST(IlvraTest, OnlyThePlayersSlamStrikesFiveUnitsLowerWhenSheFacesRight) {
  struct Case {
    Side side;
    Facing facing;
    Vec2 corner;
  };
  const Case cases[] = {
      {kPlayer, Facing::left, {12, -56}},
      {kPlayer, Facing::right, {-53, -51}},
      {kEnemy, Facing::left, {12, -56}},
      {kEnemy, Facing::right, {-53, -56}},
  };
  for (const auto& [side, facing, corner] : cases) {
    Fight fight("ilvra", "ilvra");
    const bool player_on_the_left = (side == kPlayer) == (facing == Facing::left);
    player_on_the_left ? fight.place(496, 528) : fight.place(528, 496);
    const Rect slam = slam_from_her_feet(fight, side);
    EXPECT_EQ(fight.fighter(side).cha_var_direction, facing);
    // The box has both its edges.
    EXPECT_EQ(slam, (Rect{corner.x, corner.y, 40 + 1, 56 + 1}))
        << to_string(side) << " " << to_string(facing);
  }
}

TEST(IlvraTest, VollenBrakkaRunsWhileTheGapIsAbove16AndIsCalledOffIfItEndsWider) {
  for (const Side side : kSides) {
    for (const int gap_left : {16, 17}) {
      Fight fight("ilvra", "ilvra");
      // Her run moves 23 times at 18 units, for the phase after it stops her in its last step.
      fight.place(250, 250 + 32 + 23 * 18 + gap_left);
      const double start = fight.fighter(side).position.x;
      fight.launch(side, 3);
      steps_of_move(fight, side);
      const Fighter& ilvra = fight.fighter(side);
      EXPECT_EQ(std::abs(ilvra.position.x - start), 23 * 18);
      EXPECT_EQ(ilvra.cha_var_cancel_special_move, gap_left > 16) << to_string(side) << " " << gap_left;
    }
  }
}

TEST(IlvraTest, BrakkaInPlaceStrikesWhateverTheDistanceAndTheTargetsState) {
  struct Case {
    double enemy_x;
    bool knocked_down;
    int steps;  // a target beyond reach breaks the loop at once
  };
  for (const auto [enemy_x, knocked_down, steps] :
       {Case{528, false, 68}, {800, false, 68 - 2}, {528, true, 68}}) {
    Fight fight("ilvra");
    fight.place(496, enemy_x);
    if (knocked_down) hit(fight, kEnemy, 0, KnockBack{0, -1});
    fight.launch(kPlayer, 2);
    EXPECT_EQ(steps_of_move(fight, kPlayer), steps) << enemy_x;
    EXPECT_FALSE(fight.player().cha_var_cancel_special_move);
    EXPECT_EQ(fight.damage_to(kEnemy), enemy_x == 528 && !knocked_down ? 17 * 32 : 0);
  }
}

// Her target steps after her, and falls in its own step once nothing holds it: a knock-back of eight steps,
// from the loop's 4th, holds one that is down until the 11th.
TEST(IlvraTest, TheLiftPutsHerTarget32UnitsUpInThe9thTo13thStepsOfTheLoopWhateverItIsDoing) {
  struct Case {
    bool blocking;
    bool knocked_down;
    std::vector<double> heights;  // in the loop's 8th to 13th steps
  };
  const Case cases[] = {
      {false, false, {512, 480, 480, 480, 480, 480}},
      {true, false, {512, 480, 480, 480, 480, 480}},
      {false, true, {512, 480, 480, 480, 480 + 1, 480 + 2}},
  };
  for (const auto& [blocking, knocked_down, heights] : cases) {
    Fight fight("ilvra");
    fight.close_in();
    fight.mind().cha_ai_act.set(Request::block, blocking);
    fight.launch(kPlayer, 3);
    fight.step_until_shown(kPlayer, special(3, Phase::attack_loop));
    std::vector<double> seen;
    for (int step = 2; step <= 13; ++step) {
      if (step == 4 && knocked_down) hit(fight, kEnemy, 0, KnockBack{0, 0});
      fight.step();
      if (step >= 8) seen.push_back(fight.enemy().position.y);
    }
    EXPECT_EQ(seen, heights) << blocking << " " << knocked_down;
  }
}

TEST(IlvraTest, AVollenBrakkaCalledOffStillLeaps90Units) {
  Fight fight("ilvra");
  fight.close_in();
  hit(fight, kEnemy, 0, KnockBack{0, -1});
  fight.launch(kPlayer, 3);
  double highest = fight.player().position.y;
  fight.step_until([&] {
    highest = std::min(highest, fight.player().position.y);
    return fight.player().cha_act.none(kSpecials);
  });
  EXPECT_TRUE(fight.player().cha_var_cancel_special_move);
  EXPECT_EQ(highest, 512 - (12 + 12 + 11 * 12 / 2));
  EXPECT_EQ(fight.damage_to(kEnemy), 0);
}

struct Heal {
  double frame_before;  // that of the stance, which the cast's first step still sees
  double health;
};

// Heals 1000 lost health, casting after that many steps of the jutsu stance.
Heal heal_from_stance(Side side, int stance_steps) {
  Fight fight("ilvra", "ilvra");
  fight.meters(side).health.value -= 1000;
  if (side == kPlayer) {
    fight.down(Key::stance);
    for (const Key key : special_move_keys(4, Facing::left)) fight.press(key);
    fight.step(stance_steps - 2);
    fight.up(Key::stance);
  } else {
    fight.mind().cha_ai_act.set(Request::jutsu_stance);
    fight.step(stance_steps);
    fight.mind().cha_ai_act = {};
    fight.enemy().cha_attr_special_move_combo = "special_move_4";
  }
  fight.step();
  const double frame = fight.fighter(side).frame();
  if (!fight.fighter(side).shows(Action::jutsu_stance) || steps_of_move(fight, side) != 28)
    return {frame, -1};
  return {frame, 1000 - fight.damage_to(side)};
}

TEST(IlvraTest, HalvetJutsuHeals8TimesAndOnceMoreWhenTheStanceStoodOnFrames4To6) {
  for (const Side side : kSides) {
    std::set<double> heals;
    for (const int stance_steps : {6, 14, 19, 24, 29}) {
      const auto [frame, health] = heal_from_stance(side, stance_steps);
      EXPECT_EQ(health, frame >= 4 && frame < 6.4 ? 450 : 400) << to_string(side) << " " << frame;
      heals.insert(health);
    }
    EXPECT_EQ(heals.size(), 2U);
  }
}

TEST(IlvraTest, NoComboStageBeginsDuringHerOwnMoveAndOneBeginsInTheStepInWhichItEnds) {
  for (const Side side : kSides) {
    Fight fight("ilvra", "ilvra");
    fight.close_in();
    fight.launch(side, 1);
    fight.mind().cha_ai_act.set(Request::attack, side == kEnemy);
    const Fighter& ilvra = fight.fighter(side);
    int steps = 0;
    while (ilvra.cha_attr_attack_combo == 0 && steps < 100) {
      if (side == kPlayer) fight.down(Key::attack);
      fight.step();
      fight.up(Key::attack);
      ++steps;
    }
    EXPECT_EQ(steps, 68) << to_string(side);
    EXPECT_FALSE(is(ilvra, State::special_move));
  }
}

TEST(IlvraTest, HerFifthBlowSwingsWithHerSidesFirstSwingSound) {
  for (const Side side : kSides) {
    Fight fight("ilvra", "ilvra");
    fight.close_in();
    const std::string swing = fmt::format("sfx_{}_attack_combo_1", to_string(side));
    fight.attack_up_to(side, 4);
    ASSERT_FALSE(fight.game.sound().is_playing(swing));
    fight.attack_up_to(side, 5);
    fight.step();
    EXPECT_TRUE(fight.game.sound().is_playing(swing)) << to_string(side);
  }
}

TEST(IlvraTest, TheHealingScatters3SparksAStepFromFrame3OfItsObjectUntil6Point4) {
  for (const Side side : kSides) {
    Fight fight("ilvra", "ilvra");
    fight.launch(side, 4);
    const std::string sparks = fmt::format("obj_{}_pa_sfx_healing_effect", to_string(side));
    std::vector<int> made;
    for (int step = 1; step <= 30; ++step) {
      const int before = fight.count(sparks);
      fight.step();
      made.push_back(fight.count(sparks) - before);
    }
    // The object shows frame 0 in the cast's first step and steps 0.3 a step; ten steps stay short of 3.
    std::vector<int> expected(30, 0);
    for (int step = 13; step <= 23; ++step) expected[step - 1] = 3;
    EXPECT_EQ(made, expected) << to_string(side);
  }
}

}  // namespace
}  // namespace korvath
