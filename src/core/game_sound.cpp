/*
 * Registers and plays the game's sounds through the AudioManager and keeps their volumes in line
 * with the settings. GameSound sets a volume once, when a sound is loaded; from then on SoundMixer
 * sets it for whole classes on each step that finds sounds registered. Both take the gain from
 * kMixerClasses, so a sound starts at the level that the mixer will hold it to.
 */
#include "core/game_sound.h"

#include <algorithm>

namespace korvath {
namespace {

// The mixer's constructor creates these and its destructor destroys them, both from this one list.
// The names in kMixerClasses have to be here too, for apply_volumes() addresses them as classes.
constexpr std::string_view kClasses[] = {
    "SFX",
    "Voice",
    "Ambient",
    "Player",
    "player_take_damage",
    "player_attack_combo_sfx",
    "player_attack_combo_voice",
    "player_attack_combo_hit",
    "player_special_move_sfx",
    "player_special_move_voice",
    "player_special_move_attack_combo_hit",
    "Enemy",
    "enemy_take_damage",
    "enemy_attack_combo_sfx",
    "enemy_attack_combo_voice",
    "enemy_attack_combo_hit",
    "enemy_special_move_sfx",
    "enemy_special_move_voice",
    "enemy_special_move_attack_combo_hit",
};

constexpr double kFullVolume = 100;

struct MixerClass {
  std::string_view name;
  Setting volume;

  double gain(const Settings& settings) const {
    // Turns a setting of 0 to 100 into a gain of 0 to 1: 50 gives 0.5. The settings file is not
    // checked for range, so 150 is held to 1 and -5 to 0 here.
    return std::clamp(settings.*volume, 0.0, kFullVolume) / kFullVolume;
  }
};

constexpr MixerClass kMixerClasses[] = {
    {"SFX", &Settings::sfx_volume},
    {"Voice", &Settings::voice_volume},
    {"Ambient", &Settings::ambient_volume},
};

}  // namespace

void GameSound::load(std::string_view name, int asset, std::string_view classes) {
  if (manager_.tonlyr_load(name, asset, classes) == AudioManager::kRefused) return;
  // It may be played before the mixer's next turn, and must not begin at full volume then.
  for (const MixerClass& mixer : kMixerClasses) {
    // Only the front of the list is compared, so the mixer class has to be named first, as in
    // "Voice Player".
    if (classes.starts_with(mixer.name)) manager_.tonlyr_set_volume(name, mixer.gain(settings_));
  }
}

void GameSound::rebind(std::string_view name, int asset, std::string_view classes) {
  if (manager_.tonlyr_exists(name) && manager_.tonlyr_get_asset_index(name) != asset) {
    // Classes keep the names of unloaded sounds, and would grow with every change of fighter.
    for (const std::string& sound_class : manager_.tonlyr_get_classes(name)) {
      manager_.tonlyr_class_remove_sound(name, sound_class);
    }
    // The old asset has to go before load() runs, since the first registration of a name holds.
    // With the same asset this block is skipped and load() gets a name that is already registered.
    manager_.tonlyr_unload(name);
  }
  load(name, asset, classes);
}

void GameSound::play(std::string_view name) {
  if (enabled()) manager_.tonlyr_play(name);
}

void GameSound::loop(std::string_view name) {
  if (enabled()) manager_.tonlyr_play(name, /*loop=*/true);
}

void GameSound::resume_class(std::string_view name) {
  if (manager_.tonlyr_class_exists(name)) manager_.tonlyr_class_resume(name);
}

SoundMixer::SoundMixer(AudioManager& manager, const Settings& settings)
    : manager_(manager), settings_(settings) {
  for (const std::string_view name : kClasses) manager_.tonlyr_class_create(name);
}

// Uses the manager once more, so the manager has to outlive the mixer.
SoundMixer::~SoundMixer() {
  for (const std::string_view name : kClasses) manager_.tonlyr_class_destroy(name);
}

void SoundMixer::step() {
  if (manager_.tonlyr_count() == 0) return;
  manager_.update();
  apply_volumes();
}

void SoundMixer::resume() {
  // Volumes are applied here without the count check of step(), so the classes are up to date even
  // before a sound is registered.
  put_into_play();
  apply_volumes();
}

void SoundMixer::apply_volumes() {
  for (const MixerClass& mixer : kMixerClasses)
    manager_.tonlyr_class_set_volume(mixer.name, mixer.gain(settings_));
}

}  // namespace korvath
