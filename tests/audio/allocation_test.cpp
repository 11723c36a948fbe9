#include <gtest/gtest.h>

#include "allocations/allocations.h"
#include "harness/headless_game.h"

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
  EXPECT_GT(before, 0);
}

}  // namespace
}  // namespace korvath
