/*
 * Changes the volume and pitch of sounds, at once or by fades. A request for one sound, all sounds
 * or a class ends in set_level, which either arms a fade or applies the value. advance_fades later
 * feeds armed fades through the same apply_level, so the stored level, the emitter record and the
 * device are updated in one place.
 */
#include "audio/audio_manager.h"

namespace korvath {

// Member pointers that let the same code serve either level. Those of one Level must belong to the
// same quantity, or a fade would test one value and change another.
struct AudioManager::Level {
  static const Level kVolume;
  static const Level kPitch;

  std::string_view word;
  double SoundEntry::*stored;
  Fade SoundEntry::*fade;
  double Emitter::*on_emitter;
};

constexpr AudioManager::Level AudioManager::Level::kVolume{"volume", &SoundEntry::volume,
                                                           &SoundEntry::volume_fade, &Emitter::gain};
constexpr AudioManager::Level AudioManager::Level::kPitch{"pitch", &SoundEntry::pitch,
                                                          &SoundEntry::pitch_fade, &Emitter::pitch};

// The game sets every volume in every step; the device hears only of changes.
inline void AudioManager::apply_level(SoundEntry& entry, const Level& level, double value) {
  entry.*level.stored = value;
  // The stored value is already updated here, because it can differ from the emitter's: a copied
  // sound keeps its volume while its emitter record starts afresh.
  if (entry.emitter.*level.on_emitter == value) return;
  entry.emitter.*level.on_emitter = value;
  device_.set_emitter(entry.audio_emitter, entry.emitter);
}

// Setting a value at once does not disarm a fade.
inline void AudioManager::set_level(SoundEntry& entry, const Level& level, double value, double steps,
                                    Easing easing) {
  if (steps > 0) {
    // A replaced fade goes on from the value reached so far, with its position back at -1. If a
    // fade from 0 to 1 is replaced at 0.5, the new one starts at 0.5.
    entry.*level.fade = {
        .armed = true, .start = entry.*level.stored, .end = value, .duration = steps, .easing = easing};
    return;
  }
  apply_level(entry, level, value);
  log_.write(R"(Set {} to {} for sound "{}")", level.word, value, entry.audio_name);
}

void AudioManager::advance_fades(SoundEntry& entry) {
  for (const Level* level : {&Level::kVolume, &Level::kPitch}) {
    Fade& fade = entry.*level->fade;
    if (!fade.moves(entry.*level->stored)) continue;
    apply_level(entry, *level, fade.advance());
    // The step that reaches the duration disarms the fade, so its end is logged once.
    if (fade.armed) continue;
    log_.write(R"(sound "{}" has ended fading its {} to {})", entry.audio_name, level->word, fade.end);
  }
}

// True means that the sound was found; with steps above 0 its volume has not changed yet.
bool AudioManager::tonlyr_set_volume(const SoundKey& sound, double volume, double steps, Easing easing) {
  SoundEntry* entry = require(sound);
  if (entry) set_level(*entry, Level::kVolume, volume, steps, easing);
  return entry != nullptr;
}

bool AudioManager::tonlyr_set_pitch(const SoundKey& sound, double pitch, double steps, Easing easing) {
  SoundEntry* entry = require(sound);
  if (entry) set_level(*entry, Level::kPitch, pitch, steps, easing);
  return entry != nullptr;
}

void AudioManager::tonlyr_set_volume_all(double volume, double steps, Easing easing) {
  if (!require_any_sound()) return;
  log_.write(R"(Setting volume of all sounds to "{}")", volume);
  // Sounds registered later are not affected and start at their own default.
  for (SoundEntry& entry : sounds_) set_level(entry, Level::kVolume, volume, steps, easing);
}

void AudioManager::tonlyr_set_pitch_all(double pitch, double steps, Easing easing) {
  if (!require_any_sound()) return;
  log_.write(R"(Setting pitch of all sounds to "{}")", pitch);
  for (SoundEntry& entry : sounds_) set_level(entry, Level::kPitch, pitch, steps, easing);
}

int AudioManager::tonlyr_class_set_volume(std::string_view name, double volume, double steps, Easing easing) {
  SoundClass* sound_class = require_class_not_emptied(name);
  if (!sound_class) return 0;
  const int count = for_each_member(
      *sound_class, [&](SoundEntry& entry) { set_level(entry, Level::kVolume, volume, steps, easing); });
  log_.write(R"(Setting volume of all sounds with class "{}", {} in total to "{}")", name, count, volume);
  return count;
}

int AudioManager::tonlyr_class_set_pitch(std::string_view name, double pitch, double steps, Easing easing) {
  SoundClass* sound_class = require_class(name);
  if (!sound_class) return 0;
  const int count = for_each_member(
      *sound_class, [&](SoundEntry& entry) { set_level(entry, Level::kPitch, pitch, steps, easing); });
  log_.write(R"(Setting pitch of all sounds with class "{}", {} in total to "{}")", name, count, pitch);
  return count;
}

}  // namespace korvath
