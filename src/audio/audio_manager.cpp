#include "audio/audio_manager.h"

namespace korvath {

// The device may live on, and must not go on playing for a game that is gone.
AudioManager::~AudioManager() {
  for (const SoundEntry& entry : sounds_) {
    device_.free_emitter(entry.audio_emitter);
    if (entry.audio_external) device_.close_stream(entry.audio_resource);
  }
}

bool AudioManager::tonlyr_initialize() {
  if (initialized_) {
    log_.write("Warning, Audio system is already initialized");
    return false;
  }
  initialized_ = true;
  device_.set_falloff_model(FalloffModel::linear);
  falloff_model_ = static_cast<int>(FalloffModel::linear);
  return true;
}

void AudioManager::update() {
  for (SoundEntry& entry : sounds_) {
    if (entry.volume_fade.armed || entry.pitch_fade.armed) advance_fades(entry);
    if (entry.playing && !entry.paused) notice_end(entry);
  }
}

// The device is asked outright. Watching the track position fall to 0 would miss a sound shorter than a
// step, and mistake a fresh start for an end.
void AudioManager::notice_end(SoundEntry& entry) {
  if (!device_.is_over(entry.channel)) return;
  entry.playing = false;
  log_.write(R"(sound "{}" has ended its playback)", entry.audio_name);
}

}  // namespace korvath
