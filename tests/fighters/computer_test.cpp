/*
 * Examines how the computer's fighter chooses and carries out its actions, from a single decision
 * up to whole fights. The short tests write a gap, a plan, a request or an action straight into
 * the fighter or its mind, then ask for a choice or count the steps until the effect shows. The
 * long test runs seeded fights against a scripted player and gathers what the fighter did. The
 * scripted tests rely on a default fight in which the computer does nothing of its own accord,
 * which the last test confirms.
 */
#include <set>

#include <gmock/gmock.h>

#include "fighters/ai/move_choice.h"
#include "support/fighting.h"

namespace korvath {
namespace {

TEST(ComputerTest, ItChoosesAmongTheMovesOfItsGapAndChakra) {
  struct Case {
    const char* name;
    double gap, chakra;
    bool hurt;
    std::string moves;
  };
  // The rows sit on both sides of each limit: gaps of 52 and 53 or 416 and 417, and chakra just
  // below and at 1000, 1500 and 2500. For tavik at gap 0, 2499 rules out move 3 and 1499 move 2 as
  // well, which leaves "14".
  const Case cases[] = {
      {"tavik", 416, 2500, false, "1234"}, {"tavik", 0, 2499, false, "124"}, {"tavik", 0, 1499, false, "14"},
      {"tavik", 417, 5000, false, "4"},    {"tavik", 0, 999, false, ""},     {"veyl", 52, 1500, false, "2"},
      {"veyl", 52, 1499, false, "14"},     {"veyl", 53, 2500, false, "134"}, {"veyl", 417, 1000, false, "4"},
      {"ilvra", 52, 1500, true, "2"},      {"ilvra", 53, 2500, true, "134"}, {"ilvra", 53, 2500, false, "13"},
      {"ilvra", 416, 1000, true, "14"},    {"ilvra", 416, 1000, false, "1"}, {"ilvra", 417, 1000, true, "4"},
      {"ilvra", 417, 5000, false, ""},
  };
  for (const auto& [name, gap, chakra, hurt, moves] : cases) {
    Fight fight("tavik", name);
    // No step runs between this and the choice, so the written gap is the one the choice sees.
    fight.enemy().cha_var_distance_to_enemy_x = gap;
    fight.meters(kEnemy).chakra.value = chakra;
    fight.meters(kEnemy).health.value -= hurt ? 1 : 0;
    std::set<char> chosen;
    for (int i = 0; i < 100; ++i) {
      // The last character of the chosen name is the move's digit. The set keeps the digits sorted
      // and single, so a hundred draws can be compared with a string such as "134"; a refused
      // choice adds nothing.
      if (choose_special_move(fight.enemy())) chosen.insert(fight.enemy().cha_attr_special_move_combo.back());
    }
    EXPECT_EQ(std::string(chosen.begin(), chosen.end()), moves) << name << " " << gap << " " << chakra;
  }
}

TEST(ComputerTest, FromAfarTavikThrowsOnlyWhileNoCloneOfItsSideIsOut) {
  Fight fight;
  fight.launch(kEnemy, 4);
  fight.step_until([&] { return fight.count("obj_enemy_pa_ai") == 1; });
  for (const double gap : {417, 416}) {
    fight.enemy().cha_var_distance_to_enemy_x = gap;
    // At 417 tavik has only move 4 to choose, as the table above shows, and a clone that is out
    // rules it out. At 416 other moves remain.
    EXPECT_EQ(choose_special_move(fight.enemy()), gap == 416) << gap;
  }
}

// Dashes away and strikes now and then, so that the computer meets every distance and loses some health.
void play_evasively(Fight& fight, int step) {
  // Facing::left belongs to the fighter standing on the left, who looks right, so dashing left
  // leads away from the opponent.
  const bool on_the_left = fight.player().cha_var_direction == Facing::left;
  const Key away = on_the_left ? Key::dash_left : Key::dash_right;
  // Acts in every seventh step. One action in five is a dash, at steps 0, 35, 70 and so on, and
  // the others are attacks.
  step % 7 == 0 ? fight.press(step % 5 == 0 ? away : Key::attack) : fight.step();
}

// Gathered over all seeds of a pairing, so a move need only turn up in one of the fights.
struct OrdinaryFights {
  Actions seen;
  int heals_chosen_at_full_health = 0;
};

OrdinaryFights play_ordinary_fights(const char* player, const char* name) {
  OrdinaryFights fights;
  // One side is made a string_view so that the letters are compared; two plain pointers would
  // compare addresses.
  const bool mirror = std::string_view(player) == name;
  const bool heals = std::string_view(name) == "ilvra";  // with her move 4
  // Fixed seeds make the fights repeatable. A change to how random numbers are drawn can alter
  // which moves turn up.
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    Fight fight(player, name, GameType::vs_battle, {.seed = seed});
    const Meter& health = fight.meters(kEnemy).health;
    for (int step = 0; step < 20000 && fight.match().fight_is_on(); ++step) {
      play_evasively(fight, step);
      fights.seen.set(fight.enemy().cha_act);
      const bool heal = heals && fight.enemy().cha_attr_special_move_combo == kPendingMoves[3];
      // Counts steps in which the heal is pending at full health, not separate decisions; the test
      // asks for zero, so either would do.
      if (heal && at_least(health.value, health.max)) ++fights.heals_chosen_at_full_health;
    }
    EXPECT_EQ(fight.enemy().team.costume.row, mirror ? 1 : 0);
  }
  return fights;
}

// The mirror match of veyl, too, in which the computer's fighter wears the second row of its palette.
TEST(ComputerTest, InOrdinaryFightsItUsesItsWholeComboAndAllFourMovesAndIlvraNeverHealsAtFullHealth) {
  const std::pair<const char*, const char*> pairings[] = {
      {"tavik", "tavik"}, {"tavik", "veyl"}, {"veyl", "veyl"}, {"tavik", "ilvra"}};
  for (const auto& [player, name] : pairings) {
    SCOPED_TRACE(testing::Message() << player << " against " << name);
    const OrdinaryFights fights = play_ordinary_fights(player, name);
    EXPECT_TRUE(fights.seen.has(Action::attack_combo_6));
    for (int move = 1; move <= 4; ++move) {
      EXPECT_TRUE(fights.seen.any({special(move, Phase::cast), special(move, Phase::throwing)})) << move;
    }
    EXPECT_EQ(fights.heals_chosen_at_full_health, 0);
  }
}

TEST(ComputerTest, ItChoosesAtTheEndOfThe25thStepOfItsStanceAndCastsTwoStepsLater) {
  Fight fight("tavik", "veyl", GameType::vs_battle);
  // The assignment replaces the whole mind, so whatever is not named here returns to its default.
  fight.mind() = {.cha_var_state = Plan::jutsu_stance, .cha_var_special_move = true};
  EXPECT_EQ(fight.step_until([&] { return is(fight.enemy(), State::special_move); }), 25 + 2);
}

TEST(ComputerTest, ItPaysForADashOnlyWhenTheDashIsOver) {
  Fight fight;
  fight.mind().cha_ai_act.set(Request::back_dash);
  fight.enemy().cha_act.set(Action::back_dash);
  // Stamina falls from 1200 to 800 in the 16th step and not when the dash begins.
  EXPECT_EQ(fight.step_until([&] { return fight.meters(kEnemy).stamina.value == 800; }), 16);
}

TEST(ComputerTest, ADashDecidedOnAtTheTopOfAJumpDoesNotHoldItThere) {
  Fight fight;
  fight.mind().cha_ai_act.set(Request::jump);
  fight.step_until([&] { return fight.enemy().airborne() && fight.enemy().cha_attr_y_speed == 0; });
  // The jump request is cleared first; otherwise the fighter could jump again after landing and
  // spoil the check for the ground.
  fight.mind().cha_ai_act = {};
  fight.enemy().cha_act.set(Action::forward_dash);
  fight.step(20);
  EXPECT_TRUE(fight.enemy().grounded());
}

TEST(ComputerTest, ItChargesWhileItsTargetIsDownAndGoesOnUntilItIsFull) {
  Fight fight("tavik", "tavik", GameType::vs_battle);
  fight.meters(kEnemy).chakra.value = 2000;
  // A hit of 0 damage with a knock-back puts the player down without costing health.
  hit(fight, kPlayer, 0, KnockBack{0, -1});
  fight.step_until_shown(kEnemy, Action::chakra_charge);
  // Filling 3000 chakra at 15 a step takes 200 steps. The count starts after the step that first
  // shows the charge, and 199 more end the plan.
  EXPECT_EQ(fight.step_until([&] { return fight.mind().cha_var_state != Plan::chakra_charge; }),
            3000 / 15 - 1);
}

TEST(ComputerTest, InPracticeItDoesNothing) {
  Fight fight;
  fight.step(600);
  EXPECT_EQ(fight.enemy().position.x, 672);
  EXPECT_EQ(fight.damage_to(kPlayer), 0);
}

}  // namespace
}  // namespace korvath
