/*
 * Checks the game's own layer over the audio manager: volumes from the settings, the sound switch,
 * rebinding of names and the dependence on the mixer instance. Calls go in through the sound
 * object, and results are read from it or directly from its manager.
 */
#include "core/game_sound.h"

#include <gmock/gmock.h>

#include "harness/headless_game.h"

namespace korvath {
namespace {

using testing::ElementsAre;

struct GameSoundTest : testing::Test {
  std::map<int, SoundAsset> assets{{0, {.seconds = 0.5}}, {1, {.seconds = 1}}};
  // The device outlives the game that plays through it, as members are destroyed in reverse order.
  SilentAudio device{assets};
  HeadlessGame headless{{.audio = &device}};
  Settings& settings = headless.game.settings();
  GameSound& sound = headless.game.sound();
  AudioManager& manager = sound.manager();
};

TEST_F(GameSoundTest, EachMixerClassFollowsItsOwnSettingWithinItsRange) {
  sound.load("sfx", 0, "SFX Player");
  sound.load("voice", 0, "Voice Enemy enemy_take_damage");
  sound.load("Wind", 1, "Ambient");
  const auto volumes = [&] {
    return std::vector{manager.tonlyr_get_volume("sfx"), manager.tonlyr_get_volume("voice"),
                       manager.tonlyr_get_volume("Wind")};
  };
  EXPECT_THAT(volumes(), ElementsAre(0.75, 0.75, 0.75));
  settings.sfx_volume = -20;
  settings.voice_volume = 40;
  settings.ambient_volume = 4000;
  headless.step();
  // Settings are percentages: 40 becomes 0.4, while -20 and 4000 are held to 0 and 1. They take
  // effect with the step above.
  EXPECT_THAT(volumes(), ElementsAre(0, 0.4, 1));
  EXPECT_EQ(manager.tonlyr_class_count(), 19);
}

TEST_F(GameSoundTest, WithTheSoundOffSoundsAreRegisteredButNotStarted) {
  settings.sound = 0;
  sound.load("sfx", 0, "SFX Player");
  sound.play("sfx");
  sound.loop("sfx");
  EXPECT_FALSE(sound.is_playing("sfx"));
  settings.sound = 1;
  sound.loop("sfx");
  // The sound lasts half a second, or 30 steps, so after 100 it can still play because it loops.
  headless.step(100);
  EXPECT_TRUE(sound.is_playing("sfx"));
}

TEST_F(GameSoundTest, RebindingChangesTheAssetOnlyIfItDiffersAndListsTheNameOnce) {
  sound.rebind("voice", 0, "Voice Player");
  sound.play("voice");
  sound.rebind("voice", 0, "Voice Player");
  // Neither the rebind to the same asset nor a load with another one touches the playing sound.
  sound.load("voice", 1, "Voice Player");
  EXPECT_TRUE(sound.is_playing("voice"));

  sound.rebind("voice", 1, "Voice Player");
  EXPECT_EQ(manager.tonlyr_get_asset_index("voice"), 1);
  EXPECT_THAT(manager.tonlyr_get_classes("voice"), ElementsAre("Voice", "Player"));
  sound.play("voice");
  sound.stop_class("Player");
  EXPECT_FALSE(sound.is_playing("voice"));
}

TEST_F(GameSoundTest, SoundsRunOnWhileTheMixerIsOutOfPlay) {
  Instance* mixer = nullptr;
  headless.game.world().for_each([&](Instance& instance) {
    if (instance.object_name() == "obj_tonlyr") mixer = &instance;
  });
  ASSERT_NE(mixer, nullptr);
  sound.load("sfx", 0, "SFX Player");
  sound.play("sfx");
  mixer->take_out_of_play();
  // These steps are the sound's whole length. The device finishes it, but the entry is updated
  // through the mixer, so the end shows one step after the mixer is back.
  headless.step(30);
  EXPECT_TRUE(sound.is_playing("sfx"));
  mixer->put_into_play();
  headless.step();
  EXPECT_FALSE(sound.is_playing("sfx"));
}

}  // namespace
}  // namespace korvath
