/*
 * Starts, pauses, resumes and stops sounds, singly, by class or all together. The methods that
 * take a key or a class name find the entries and pass them to play, pause, resume and stop, which
 * set the entry's flags along with the calls to the device. Suspending is a separate layer: it
 * calls the device directly and leaves the paused flag alone. Seeking goes by the channel of the
 * newest playback, while pausing, resuming and stopping go by the resource.
 */
#include <algorithm>

#include "audio/audio_manager.h"

namespace korvath {

// Gives 0 for an unknown sound, but kRefused when the sound's group is not loaded.
PlaybackId AudioManager::tonlyr_play(const SoundKey& sound, bool loop) {
  SoundEntry* entry = require(sound);
  return entry ? play(*entry, loop) : 0;
}

void AudioManager::tonlyr_pause(const SoundKey& sound) {
  if (SoundEntry* entry = require(sound)) pause(*entry);
}

// False covers both an unknown sound and one that was not paused.
bool AudioManager::tonlyr_resume(const SoundKey& sound) {
  SoundEntry* entry = require(sound);
  return entry && resume(*entry);
}

void AudioManager::tonlyr_stop(const SoundKey& sound) {
  if (SoundEntry* entry = require(sound)) stop(*entry);
}

bool AudioManager::tonlyr_set_track_position(const SoundKey& sound, double seconds) {
  const SoundEntry* entry = require(sound);
  if (entry) device_.set_track_position(entry->channel, seconds);
  return entry != nullptr;
}

void AudioManager::tonlyr_pause_all() {
  if (!require_any_sound()) return;
  for (SoundEntry& entry : sounds_) pause(entry);
  log_.write("Paused all sounds");
}

bool AudioManager::tonlyr_resume_all() {
  if (!require_any_sound()) return false;
  // Sounds that are not paused are left alone, each with a message, and do not change the result.
  for (SoundEntry& entry : sounds_) resume(entry);
  log_.write("Resumed all sounds");
  return true;
}

void AudioManager::tonlyr_stop_all() {
  if (!require_any_sound()) return;
  for (SoundEntry& entry : sounds_) stop(entry);
  log_.write("Stopped all sounds");
}

void AudioManager::tonlyr_suspend_all() {
  if (!require_any_sound()) return;
  for (SoundEntry& entry : sounds_) {
    if (entry.paused) continue;
    device_.pause(entry.audio_resource);
    entry.suspended = true;
  }
  log_.write("Suspended all sounds");
}

bool AudioManager::tonlyr_restore_all() {
  if (!require_any_sound()) return false;
  // Read before the loop, which clears the flags.
  const bool any_suspended = std::ranges::any_of(sounds_, &SoundEntry::suspended);
  for (SoundEntry& entry : sounds_) {
    // A sound paused by the game stays paused through a restore.
    if (entry.paused) continue;
    device_.resume(entry.audio_resource);
    entry.suspended = false;
  }
  if (any_suspended) log_.write("Restored all suspended sounds");
  return true;
}

int AudioManager::tonlyr_class_play(std::string_view name, bool loop) {
  SoundClass* sound_class = require_class(name);
  if (!sound_class) return 0;
  // The callback drops the result of play, so a refused member does not lower the count.
  const int count = for_each_member(*sound_class, [&](SoundEntry& entry) { play(entry, loop); });
  log_.write(R"(Playing all sounds with class "{}", {} in total, looping "{:d}")", name, count, loop);
  return count;
}

int AudioManager::tonlyr_class_pause(std::string_view name) {
  SoundClass* sound_class = require_class(name);
  if (!sound_class) return 0;
  const int count = for_each_member(*sound_class, [this](SoundEntry& entry) { pause(entry); });
  log_.write(R"(Paused all sounds with class "{}", {} in total)", name, count);
  return count;
}

int AudioManager::tonlyr_class_resume(std::string_view name) {
  SoundClass* sound_class = require_class_not_emptied(name);
  if (!sound_class) return 0;
  const int count = for_each_member(*sound_class, [this](SoundEntry& entry) { resume(entry); });
  log_.write(R"(Resumed all sounds with class "{}", {} in total)", name, count);
  return count;
}

int AudioManager::tonlyr_class_stop(std::string_view name) {
  SoundClass* sound_class = require_class(name);
  if (!sound_class) return 0;
  const int count = for_each_member(*sound_class, [this](SoundEntry& entry) { stop(entry); });
  log_.write(R"(Stopped all sounds with class "{}", {} in total)", name, count);
  return count;
}

std::optional<std::string> AudioManager::tonlyr_class_play_unique(std::string_view name,
                                                                  std::optional<PitchRange> pitch) {
  SoundClass* sound_class = require_class_not_emptied(name);
  if (!sound_class) return std::nullopt;
  // The pick counts as used in its cycle even if it is not played in the end.
  std::string sound = sound_class->pick_unique(random_);
  // The class may still list a sound that was renamed or unloaded, and a class without names gives
  // an empty pick.
  if (sound.empty() || !tonlyr_exists(sound)) return std::nullopt;
  log_.write(R"(Playing unique sound "{}" from class "{}")", sound, name);
  // The new pitch request stands even if the playback is then refused.
  if (pitch) tonlyr_set_pitch(sound, random_.real(pitch->minimum, pitch->maximum));
  if (tonlyr_play(sound) == kRefused) return std::nullopt;
  return sound;
}

PlaybackId AudioManager::play(SoundEntry& entry, bool loop) {
  // Refusing before the entry is touched keeps its channel and flags as they were.
  if (!device_.group_loaded(entry.audio_group)) {
    log_.write(R"(Error, trying to play sound "{}", but audio group "{}" is not loaded)", entry.audio_name,
               entry.audio_group);
    return kRefused;
  }
  // A second play replaces the channel, so seeking then acts on the newer playback.
  entry.channel = device_.play(entry.audio_resource, entry.audio_emitter, loop, entry.audio_priority);
  entry.looping = loop;
  entry.playing = true;
  log_.write(R"(Playing sound "{}", looping "{:d}")", entry.audio_name, loop);
  return entry.channel;
}

void AudioManager::pause(SoundEntry& entry) {
  entry.paused = true;
  device_.pause(entry.audio_resource);
  log_.write(R"(Pausing sound "{}")", entry.audio_name);
}

bool AudioManager::resume(SoundEntry& entry) {
  // A suspended sound that is not paused is refused here too; tonlyr_restore_all handles it.
  if (!entry.paused) {
    log_.write(R"(Tried to resume sound "{}", but it is not paused)", entry.audio_name);
    return false;
  }
  entry.paused = false;
  device_.resume(entry.audio_resource);
  log_.write(R"(Resuming sound "{}")", entry.audio_name);
  return true;
}

void AudioManager::stop(SoundEntry& entry) {
  // With paused cleared as well, a stopped sound cannot be resumed, only played again.
  entry.playing = entry.paused = entry.looping = false;
  device_.stop(entry.audio_resource);
  log_.write(R"(Stopping sound "{}")", entry.audio_name);
}

}  // namespace korvath
