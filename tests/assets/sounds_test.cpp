#include <algorithm>
#include <set>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "core/settings.h"
#include "fighters/roster.h"
#include "harness/fight.h"
#include "platform/audio/loopback_audio.h"
#include "platform/audio/sound_file.h"

namespace korvath {
namespace {

// Both sides go through their combo and their four moves, and the player escapes from a hit.
template <class Watcher>
void play_everything(Fight& fight, const Watcher& after_each_step) {
  const auto settle = [&] {
    for (int step = 0; step < 400; ++step) {
      fight.step();
      after_each_step();
    }
    for (const Side side : kSides) fight.meters(side).chakra.value = 5000;
    fight.close_in();
  };
  for (const Side side : kSides) {
    settle();
    fight.attack_up_to(side, 6);
    for (int move = 1; move <= 4; ++move) {
      settle();
      fight.launch(side, move);
    }
    settle();
    fight.fighter(side).cha_state.set(State::mirrow_no_jutsu);
  }
  settle();
}

double peak(const std::vector<float>& mix) {
  double loudest = 0;
  for (const float sample : mix) loudest = std::max(loudest, static_cast<double>(std::abs(sample)));
  return loudest;
}

// Each character on each side, so that every move of every one of them is heard, tavik's third among them.
constexpr std::pair<std::string_view, std::string_view> kFights[] = {
    {"tavik", "veyl"}, {"veyl", "ilvra"}, {"ilvra", "tavik"}};

// The loudest sample of a whole fight, from the entrance on, as a sound card would have been given it.
double loudest_in_fight(std::string_view player, std::string_view enemy, Storage* storage = nullptr) {
  LoopbackAudio audio(built_catalogue().sounds());
  Fight fight(player, enemy, GameType::practice, {.storage = storage, .audio = &audio});
  double loudest = peak(audio.take_mix());
  play_everything(fight, [&] { loudest = std::max(loudest, peak(audio.take_mix())); });
  return loudest;
}

struct Registrations {
  int names = 0;
  std::set<int> assets;
  std::set<int> looped;
};

// What each character registers and loops in a match against itself, on each of the stages.
Registrations registered_in_every_mirror_match() {
  Registrations seen;
  Fight fight;
  const AudioManager& manager = fight.game.sound().manager();
  for (int id = 1; id <= roster_size(); ++id) {
    fight.start_match(GameType::practice, roster_name(id), roster_name(id), static_cast<Stage>(id % 2));
    play_everything(fight, [&] {
      for (int row = 0; row < manager.tonlyr_count(); ++row) {
        if (manager.tonlyr_is_looping(row)) seen.looped.insert(manager.tonlyr_get_asset_index(row));
      }
    });
    for (int row = 0; row < manager.tonlyr_count(); ++row)
      seen.assets.insert(manager.tonlyr_get_asset_index(row));
  }
  seen.names = manager.tonlyr_count();
  return seen;
}

void expect_fit_to_play(int asset, bool looped) {
  const auto frames = decode(built_catalogue().sound(asset)).frames;
  const int loudest =
      std::abs(std::ranges::max(frames, {}, [](auto frame) { return std::abs(frame.left); }).left);
  EXPECT_GT(loudest, 1000) << asset;
  EXPECT_LT(loudest, 32000) << asset;
  if (looped) {
    EXPECT_LT(std::abs(frames.front().left - frames.back().left), 200) << asset;
  }
}

TEST(SoundsTest, EveryRegisteredSoundIsAudibleUnclippedAndJoinsCleanlyIfItLoops) {
  const Registrations registered = registered_in_every_mirror_match();
  EXPECT_EQ(registered.names, 173 + 2);  // with the two ambiences
  EXPECT_EQ(registered.assets.size(), built_catalogue().sounds().size());
  for (const int asset : registered.assets) expect_fit_to_play(asset, registered.looped.contains(asset));
}

TEST(SoundsTest, AWholeFightLeavesHeadroomAtTheDefaultVolumes) {
  for (const auto& [player, enemy] : kFights) {
    const double loudest = loudest_in_fight(player, enemy);
    EXPECT_GT(loudest, 0.2) << player << " against " << enemy;
    EXPECT_LT(loudest, 0.9) << player << " against " << enemy;  // so the limiter has had no part in it
  }
}

TEST(SoundsTest, AWholeFightIsSilentWhenTheSoundIsSwitchedOff) {
  MemoryStorage storage;
  storage.files[std::string(SettingsFile::kName)] = "[Sound]\nSound=0\n";
  for (const auto& [player, enemy] : kFights) {
    EXPECT_EQ(loudest_in_fight(player, enemy, &storage), 0) << player << " against " << enemy;
  }
}

// The mix of a match in which the player casts, with some settings at 0.
std::vector<float> mix_without(std::initializer_list<Setting> silenced) {
  LoopbackAudio audio(built_catalogue().sounds());
  HeadlessGame game({.audio = &audio});
  for (const Setting setting : silenced) game.game.settings().*setting = 0;
  game.start_match(GameType::practice, "tavik", "tavik");
  game.step(20);
  game.game.fighter(Side::player)->cha_attr_special_move_combo = "ssa";
  game.step(150);
  return audio.take_mix();
}

TEST(SoundsTest, EachVolumeSilencesOnlyItsOwnClassAndTheSwitchSilencesAll) {
  const auto all = mix_without({});
  const auto effects = mix_without({&Settings::voice_volume, &Settings::ambient_volume});
  const auto voices = mix_without({&Settings::sfx_volume, &Settings::ambient_volume});
  const auto ambience = mix_without({&Settings::sfx_volume, &Settings::voice_volume});
  std::vector<float> rest(all.size());
  for (std::size_t i = 0; i < all.size(); ++i) rest[i] = all[i] - effects[i] - voices[i] - ambience[i];
  for (const auto* part : {&effects, &voices, &ambience}) EXPECT_GT(peak(*part), 0.01);
  EXPECT_LT(peak(rest), 0.001);
  EXPECT_EQ(peak(mix_without({&Settings::sound})), 0);
}

}  // namespace
}  // namespace korvath
