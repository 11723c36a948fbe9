/*
 * Places sounds and the listener in space and hands each change to the audio device. A setter for
 * sounds looks up the entry, stores the new value both there and in the entry's emitter, and sends
 * the whole emitter, so the fields it did not touch go along unchanged. The listener works the
 * same way through listener_, the one copy that its setters share. The getters answer from the
 * entries and do not ask the device.
 */
#include "audio/audio_manager.h"

namespace korvath {

bool AudioManager::tonlyr_set_position(const SoundKey& sound, double x, double y, double z) {
  SoundEntry* entry = require(sound);
  if (entry) place(*entry, {x, y, z});
  return entry != nullptr;
}

bool AudioManager::tonlyr_set_velocity(const SoundKey& sound, double x, double y, double z) {
  SoundEntry* entry = require(sound);
  if (!entry) return false;
  // Both copies change together: velocity_of() reads the entry's, while the device is given the
  // emitter's.
  entry->velocity = entry->emitter.velocity = {x, y, z};
  device_.set_emitter(entry->audio_emitter, entry->emitter);
  return true;
}

bool AudioManager::tonlyr_set_falloff(const SoundKey& sound, double reference, double maximum,
                                      double factor) {
  SoundEntry* entry = require(sound);
  if (!entry) return false;
  entry->falloff = entry->emitter.falloff = {reference, maximum, factor};
  device_.set_emitter(entry->audio_emitter, entry->emitter);
  return true;
}

bool AudioManager::tonlyr_class_set_position(std::string_view name, double x, double y, double z) {
  SoundClass* sound_class = require_class(name);
  // The result tells only whether the class was found, so a class without members still gives
  // true.
  if (sound_class) for_each_member(*sound_class, [&](SoundEntry& entry) { place(entry, {x, y, z}); });
  return sound_class != nullptr;
}

void AudioManager::tonlyr_listener_set_position(double x, double y, double z) {
  listener_.position = {x, y, z};
  device_.set_listener(listener_);
}

void AudioManager::tonlyr_listener_set_orientation(double look_at_x, double look_at_y, double look_at_z,
                                                   double up_x, double up_y, double up_z) {
  // Both vectors are stored before the device is told, so it is not given a new look_at with an
  // old up.
  listener_.look_at = {look_at_x, look_at_y, look_at_z};
  listener_.up = {up_x, up_y, up_z};
  device_.set_listener(listener_);
}

void AudioManager::tonlyr_listener_set_velocity(double x, double y, double z) {
  listener_.velocity = {x, y, z};
  device_.set_listener(listener_);
}

bool AudioManager::tonlyr_listener_reset() {
  listener_ = {};
  device_.set_listener(listener_);
  return true;
}

bool AudioManager::tonlyr_set_channel_number(int count) {
  device_.set_channel_count(count);
  channel_number_ = count;
  log_.write("Setting channel max number to {}", count);
  return true;
}

// Moves one sound for both the single and the class setter, which keeps entry and emitter alike in
// either case.
void AudioManager::place(SoundEntry& entry, Vec3 position) {
  entry.position = entry.emitter.position = position;
  device_.set_emitter(entry.audio_emitter, entry.emitter);
}

Vec3 AudioManager::position_of(const SoundKey& sound) const {
  const SoundEntry* entry = look_up(sound);
  return entry ? entry->position : Vec3{};
}

Vec3 AudioManager::velocity_of(const SoundKey& sound) const {
  const SoundEntry* entry = require(sound);
  return entry ? entry->velocity : Vec3{};
}

Falloff AudioManager::falloff_of(const SoundKey& sound) const {
  const SoundEntry* entry = look_up(sound);
  // The zeros are written out, so the answer for a sound without an entry does not depend on
  // Falloff's defaults.
  return entry ? entry->falloff : Falloff{0, 0, 0};
}

}  // namespace korvath
