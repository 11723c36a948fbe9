/*
 * Plays short fights and asks the game's sound object what is playing at a chosen step. The
 * playing() helper looks a sound up by name, and the cases check it after a blow, a cast or a
 * clone. One case reads asset indices instead, and another runs two fights in parallel to compare
 * them.
 */
#include <gmock/gmock.h>

#include "support/fighting.h"

namespace korvath {
namespace {

bool playing(Fight& fight, std::string_view name) {
  return fight.game.sound().is_playing(name);
}

TEST(FighterSoundsTest, AFighterOfALaterMatchSpeaksWithItsOwnVoice) {
  Fight fight("tavik", "veyl");
  // The indices below are read after this second match, in which tavik has moved from the first
  // place to the second.
  fight.start_match(GameType::practice, "ilvra", "tavik");
  const AudioManager& manager = fight.game.sound().manager();
  EXPECT_EQ(manager.tonlyr_get_asset_index("voice_player_victory"), 147);
  EXPECT_EQ(manager.tonlyr_get_asset_index("voice_enemy_attack_combo_5"), 92);
  EXPECT_EQ(manager.tonlyr_get_asset_index("sfx_enemy_attack_combo_hit_2"), 16);
}

TEST(FighterSoundsTest, ABlowChainedAtOnceIsHeardOnlyOnTheComputersSide) {
  for (const Side side : kSides) {
    Fight fight("veyl", "veyl");
    fight.close_in();
    fight.attack_up_to(side, 2);
    fight.step();
    // Without a landed blow, the silence expected on the player's side would prove nothing.
    ASSERT_EQ(fight.damage_to(opposite(side)), 70);
    EXPECT_EQ(
        playing(fight, side == kPlayer ? "sfx_player_attack_combo_hit_1" : "sfx_enemy_attack_combo_hit_1"),
        side == kEnemy);
  }
}

TEST(FighterSoundsTest, TheHandSealsFallSilentWhenTheCastIsInterrupted) {
  Fight fight("veyl");
  fight.launch(kPlayer, 4);
  hit(fight, kPlayer);  // in the cast's first step, before the freeze protects it
  fight.step();
  ASSERT_TRUE(playing(fight, "sfx_player_hand_seal_1"));
  fight.step(2);
  EXPECT_FALSE(playing(fight, "sfx_player_hand_seal_1"));
}

TEST(FighterSoundsTest, ACloneAppearsWithItsSmokeSoundOnlyWhileTheSoundIsOn) {
  for (const int sound : {1, 0}) {
    Fight fight;
    fight.game.settings().sound = sound;
    fight.launch(kPlayer, 4);
    fight.step(2);
    ASSERT_EQ(fight.count("obj_player_pa_ai"), 1);
    EXPECT_EQ(playing(fight, "sfx_player_ai_smoke_create"), sound == 1);
  }
}

TEST(FighterSoundsTest, TheSoundSettingChangesNothingInAFight) {
  Fight heard("veyl", "tavik", GameType::vs_battle);
  Fight silent("veyl", "tavik", GameType::vs_battle);
  silent.game.settings().sound = 0;
  for (int step = 0; step < 3000; ++step) {
    // Both fights get the same keys, up at steps 0, 50, 100 and so on and attack in between, so
    // their input differs in nothing but the setting.
    for (Fight* fight : {&heard, &silent}) fight->press(step % 50 == 0 ? Key::up : Key::attack);
    ASSERT_EQ(heard.enemy().position, silent.enemy().position);
    ASSERT_EQ(heard.damage_to(kPlayer), silent.damage_to(kPlayer));
  }
}

}  // namespace
}  // namespace korvath
