/*
 * Measures heap allocations around repeated sound work and requires none. Both tests register
 * their sounds first, read the allocation counter, run a loop and compare the counter again, so
 * whatever is set up before the reading is free to allocate. The first goes through the whole
 * game's step, the second steps the mixer instance alone after real fights have filled the
 * manager's table.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "allocations/allocations.h"
#include "harness/fight.h"

namespace korvath {
namespace {

// The names are too long for a string's own storage, so a message formatted in vain would show as well.
TEST(Allocation, AFightsSoundAllocatesNothingOnceItsNamesAreRegistered) {
  const std::map<int, SoundAsset> assets{{0, {.seconds = 0.1}}, {1, {.seconds = 1}}};
  SilentAudio device(assets);
  HeadlessGame headless({.audio = &device});
  GameSound& sound = headless.game.sound();
  Names names;
  for (int i = 0; i < 173; ++i) {
    // The strings live in this vector; had the measured loop put the names together itself, its
    // own allocations would be counted.
    names.push_back("sfx_player_attack_combo_hit_" + std::to_string(i));
    sound.load(names.back(), i % 2, "SFX Player player_attack_combo_hit");
  }
  headless.step();

  const long before = allocations();
  for (const std::string& name : names) {
    sound.load(name, 0, "SFX Player");
    sound.play(name);
    sound.play("sfx_that_nobody_has_registered");
    sound.manager().tonlyr_set_pitch(name, 2, 3);
    headless.game.settings().sfx_volume -= 0.25;
    headless.step(10);
    if (sound.is_playing(name)) sound.stop(name);
    sound.pause_all();
    sound.resume_class("Player");
    sound.stop_class("player_attack_combo_hit");
  }
  EXPECT_EQ(allocations(), before);
  // A counter that never moved would satisfy the line above, so the setup must have been counted.
  EXPECT_GT(before, 0);
}

// Each fighter on each side, with all its moves, registers every name of the game between them.
void register_every_sound_of_the_game(Fight& fight) {
  for (const char* name : {"tavik", "veyl", "ilvra"}) {
    for (const Side side : kSides) {
      fight.start_match(GameType::practice, name, name);
      fight.step_until([&] { return fight.match().fight_is_on() && fight.player().shows(Action::idle); });
      for (int move = 1; move <= 4; ++move) {
        // The meter is refilled for each move, so whatever an earlier move used cannot keep a
        // later one from starting.
        fight.meters(side).chakra.value = fight.meters(side).chakra.max;
        fight.close_in();
        fight.launch(side, move);
        fight.step(400);
      }
      fight.close_in();
      fight.attack_up_to(side, 6);
      fight.step(100);
    }
  }
}

Instance& sound_mixer(Game& game) {
  Instance* mixer = nullptr;
  game.world().for_each([&](Instance& instance) {
    if (instance.object_name() == "obj_tonlyr") mixer = &instance;
  });
  if (!mixer) throw std::runtime_error("the game has no sound mixer");
  return *mixer;
}

int sounds_playing(const AudioManager& manager) {
  int count = 0;
  for (int row = 0; row < manager.tonlyr_count(); ++row)
    count += manager.tonlyr_is_playing(manager.tonlyr_get_name(row)) ? 1 : 0;
  return count;
}

TEST(Allocation, TheManagersStepAllocatesNothingWithEverySoundOfTheGameRegistered) {
  Fight fight;
  register_every_sound_of_the_game(fight);
  AudioManager& manager = fight.game.sound().manager();
  ASSERT_EQ(manager.tonlyr_count(), 173);
  Instance& mixer = sound_mixer(fight.game);
  for (const char* mixer_class : {"SFX", "Voice"}) manager.tonlyr_class_play(mixer_class);
  manager.tonlyr_class_play("Ambient", /*loop=*/true);
  manager.tonlyr_set_pitch_all(2, 90);
  const int playing_at_first = sounds_playing(manager);

  const long before = allocations();
  for (int step = 0; step < 120; ++step) {
    fight.game.settings().voice_volume -= 0.5;
    mixer.step();
    // The device's time is moved by hand, as the game itself is not stepped here; 120 steps make
    // two seconds, in which some sounds must end.
    fight.silence.advance(1.0 / 60);
  }
  EXPECT_EQ(allocations(), before);
  EXPECT_LT(sounds_playing(manager), playing_at_first);
  // The pitch fade of 90 steps is over within the 120, and lowering the voice volume leaves the
  // ambient class at 0.75.
  EXPECT_EQ(manager.tonlyr_get_pitch("Birds"), 2);
  EXPECT_EQ(manager.tonlyr_get_volume("Birds"), 0.75);
}

}  // namespace
}  // namespace korvath
