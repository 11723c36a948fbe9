/*
 * Checks how a special move's cast takes the other side out of play and brings it back. A frozen
 * fighter is replaced by a deactivated object, so the tests count objects by name, or ask
 * frozen(), to find the start and the end. Exact step counts matter, because the copy appears in
 * the cast's second step and leaves in the step after its last.
 */
#include <gmock/gmock.h>

#include "support/fighting.h"

namespace korvath {
namespace {

TEST(FreezeTest, TheOpponentIsOutOfPlayFromTheCastsSecondStepUntilTheStepAfterItsLast) {
  // Move 1 has a cast of 48 steps: frozen from step 2 and back in step 49 makes 47.
  for (const auto& [move, frozen_steps] : {std::pair{1, 47}, {3, 106}, {4, 4}}) {
    Fight fight;
    fight.launch(kPlayer, move);
    fight.step_until([&] { return fight.count("obj_deactivated_enemy_pa") == 1; });
    EXPECT_EQ(fight.step_until([&] { return fight.count("obj_enemy_pa") == 1; }), frozen_steps) << move;
    EXPECT_EQ(fight.count("obj_deactivated_enemy_pa"), 0);
  }
}

TEST(FreezeTest, AFighterFrozenInMidJumpGoesOnFromThereAndTheCameraLeavesIt) {
  Fight fight;
  fight.press(Key::up, 10);
  fight.launch(kEnemy, 1);
  fight.step(2);
  const int speed = fight.player().cha_attr_y_speed;
  const double height = fight.player().position.y;
  EXPECT_EQ(fight.game.world().room().view.y, 576 - 360);
  fight.step_until([&] { return !fight.player().frozen(); });
  // The step of the release already moves the fighter, with its speed raised by 1 first: a speed
  // of -5 would change the height by -4.
  EXPECT_EQ(fight.player().position.y, height + speed + 1);
}

TEST(FreezeTest, WhenBothCastAtOnceTheComputerGoesFirstAndThePlayerAfterIt) {
  Fight fight("veyl", "ilvra");
  // The player's input is already complete when the computer casts, so it has to outlast the
  // freeze and start the player's own cast afterwards.
  fight.player().cha_attr_special_move_combo = "aa";
  fight.launch(kEnemy, 4);
  fight.step(2);
  EXPECT_TRUE(fight.player().frozen());
  fight.step(28);
  EXPECT_TRUE(fight.enemy().frozen());
}

TEST(FreezeTest, OneCopyStandsForAllOfASidesClonesUntilTheyComeBack) {
  Fight fight;
  fight.launch(kPlayer, 3);
  fight.step(3);
  // The flags are switched by hand to freeze the player's side while its own clones are out, for
  // as long as the test needs.
  fight.meters(kPlayer).special_move = false;
  fight.meters(kEnemy).special_move = true;
  fight.step(100);
  EXPECT_EQ(fight.count("obj_deactivated_player_pa_ai"), 1);
  EXPECT_EQ(fight.count("obj_player_pa_ai"), 0);
  // The older clone's sign shows, and keeps its frame.
  const auto shown = drawn(fight, "spr_tavik_default_special_move_cast_");
  ASSERT_EQ(shown.size(), 1U);
  EXPECT_EQ(shown.front().sprite->name, "spr_tavik_default_special_move_cast_1_left");
  fight.step(7);
  // Frame pointers are compared, so the sign must show the very same frame seven steps later.
  EXPECT_EQ(drawn(fight, "spr_tavik_default_special_move_cast_").front().frame, shown.front().frame);
  fight.meters(kEnemy).special_move = false;
  fight.step();
  EXPECT_EQ(fight.count("obj_player_pa_ai"), 2);
}

TEST(FreezeTest, APauseKeepsTheFreezeTheMetersAndTheFrozenPlayersFacing) {
  Fight fight;
  fight.place(700, 400);
  fight.launch(kEnemy, 1);
  fight.step(10);
  fight.press(Key::back);
  EXPECT_EQ(fight.room(), RoomId::rm_pause_menu);
  EXPECT_EQ(fight.game.setup().obj_var_player_character_direction, Facing::right);

  // The steps in the pause menu must not count toward the cast, whose phase time is still 48 - 11
  // = 37 afterwards.
  fight.step(100);
  fight.press(Key::back);
  fight.step();
  EXPECT_TRUE(fight.player().frozen());
  EXPECT_EQ(fight.enemy().phase_time(Phase::cast), 48 - 11);
  EXPECT_EQ(fight.meters(kEnemy).chakra.value, 4000);
  EXPECT_EQ(fight.count("obj_gui_default_enemy"), 1);
}

TEST(FreezeTest, AfterAPauseTheFrozenSidesSoundsGoOnAtItsRelease) {
  Fight fight("tavik", "ilvra");
  // Makes the computer charge, so that its voice is sounding when the player's cast freezes it.
  fight.mind().cha_ai_act.set(Request::chakra_charge);
  fight.launch(kPlayer, 1);
  fight.step(3);
  fight.press(Key::back);
  fight.press(Key::back);
  const auto paused = [&] {
    return fight.game.sound().manager().tonlyr_is_paused("voice_enemy_chakra_charge_1");
  };
  // Leaving the pause menu must not wake this voice, since its fighter is still frozen.
  EXPECT_TRUE(paused());
  fight.step_until([&] { return !fight.enemy().frozen() && !fight.match().special_move; });
  EXPECT_FALSE(paused());
}

}  // namespace
}  // namespace korvath
