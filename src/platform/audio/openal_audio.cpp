#include "platform/audio/openal_audio.h"

#include "engine/silent_audio.h"
#include "platform/audio/openal_device.h"

namespace korvath {

std::unique_ptr<AudioDevice> open_sound_card(const std::map<int, SoundAsset>& assets) {
  std::unique_ptr<AlContext> context = AlContext::open_sound_card();
  return context ? std::make_unique<OpenAlDevice>(std::move(context), assets) : nullptr;
}

std::unique_ptr<AudioDevice> open_audio(const std::map<int, SoundAsset>& assets, System& system) {
  if (std::unique_ptr<AudioDevice> device = open_sound_card(assets)) return device;
  system.report("no sound card was found; playing without sound");
  return std::make_unique<SilentAudio>(assets, sound_file_seconds);
}

}  // namespace korvath
