/*
 * Answers questions about registered sounds and holds the lookups that other operations build on.
 * A key goes through tonlyr_get_index to look_up, which turns the row into a pointer, and require
 * adds a report of its own for a miss. On an empty table look_up fails silently, while require
 * still reports. Answers come from the table, except that track length, track position, resource
 * name and group state are asked of the device.
 */
#include <utility>

#include "audio/audio_manager.h"

namespace korvath {

int AudioManager::tonlyr_get_index(const SoundKey& sound) const {
  const int row = sounds_.find_key(sound);
  if (row == kNoRow && !sounds_.empty()) report_missing(sound);
  return row;
}

std::string AudioManager::tonlyr_get_name(int row) const {
  // A row outside the table gives an empty name instead of reading past the entries.
  return row >= 0 && row < sounds_.size() ? sounds_[row].audio_name : "";
}

ResourceId AudioManager::tonlyr_get_asset_index(const SoundKey& sound) const {
  const SoundEntry* entry = look_up(sound);
  return entry ? entry->audio_resource : 0;
}

std::string AudioManager::tonlyr_get_asset_name(const SoundKey& sound) const {
  const SoundEntry* entry = look_up(sound);
  return entry ? device_.name(entry->audio_resource) : "";
}

PlaybackId AudioManager::tonlyr_get_channel(const SoundKey& sound) const {
  const SoundEntry* entry = look_up(sound);
  return entry ? entry->channel : kNoPlayback;
}

EmitterId AudioManager::tonlyr_get_emitter(const SoundKey& sound) const {
  const SoundEntry* entry = look_up(sound);
  return entry ? entry->audio_emitter : -1;
}

int AudioManager::tonlyr_get_group(const SoundKey& sound) const {
  const SoundEntry* entry = look_up(sound);
  return entry ? entry->audio_group : -1;
}

double AudioManager::tonlyr_get_priority(const SoundKey& sound) const {
  const SoundEntry* entry = look_up(sound);
  return entry ? entry->audio_priority : 0;
}

double AudioManager::tonlyr_get_volume(const SoundKey& sound) const {
  const SoundEntry* entry = require(sound);
  // This is the stored level, which during a fade is the value of its latest step.
  return entry ? entry->volume : 0;
}

double AudioManager::tonlyr_get_pitch(const SoundKey& sound) const {
  const SoundEntry* entry = look_up(sound);
  return entry ? entry->pitch : 0;
}

double AudioManager::tonlyr_get_track_duration(const SoundKey& sound) const {
  const SoundEntry* entry = require(sound);
  return entry ? device_.length(entry->audio_resource) : 0;
}

double AudioManager::tonlyr_get_track_position(const SoundKey& sound) const {
  const SoundEntry* entry = require(sound);
  // The position is that of the newest playback, since the entry keeps only one channel.
  return entry ? device_.track_position(entry->channel) : 0;
}

bool AudioManager::tonlyr_is_playing(const SoundKey& sound) const {
  const SoundEntry* entry = require(sound);
  // The flag is set by play and cleared by stop, not by pause, so a paused sound can still count
  // as playing.
  return entry && entry->playing;
}

bool AudioManager::tonlyr_is_paused(const SoundKey& sound) const {
  const SoundEntry* entry = require(sound);
  return entry && entry->paused;
}

bool AudioManager::tonlyr_is_looping(const SoundKey& sound) const {
  const SoundEntry* entry = require(sound);
  return entry && entry->looping;
}

bool AudioManager::tonlyr_is_suspended(const SoundKey& sound) const {
  const SoundEntry* entry = require(sound);
  return entry && entry->suspended;
}

bool AudioManager::tonlyr_is_loaded(const SoundKey& sound) const {
  // Searching the table directly gives one message for a miss, on an empty table too.
  const int row = sounds_.find_key(sound);
  if (row == kNoRow) report_missing(sound);
  return row != kNoRow && device_.group_loaded(sounds_[row].audio_group);
}

const SoundEntry* AudioManager::look_up(const SoundKey& sound) const {
  const int row = tonlyr_get_index(sound);
  // The pointer leads into the table's vector, so adding or removing a sound can invalidate it.
  return row == kNoRow ? nullptr : &sounds_[row];
}

const SoundEntry* AudioManager::require(const SoundKey& sound) const {
  const SoundEntry* entry = look_up(sound);
  if (!entry) report_missing(sound);
  return entry;
}

SoundEntry* AudioManager::require(const SoundKey& sound) {
  // Without as_const this overload would call itself for ever. Casting const away is allowed
  // because this overload runs on a non-const manager.
  return const_cast<SoundEntry*>(std::as_const(*this).require(sound));
}

void AudioManager::report_missing(const SoundKey& sound) const {
  log_.write(R"(Error, could not find sound with name "{}")", sound);
}

bool AudioManager::require_any_sound() const {
  if (sounds_.empty()) log_.write("Warning, no sounds in Audio database");
  return !sounds_.empty();
}

}  // namespace korvath
