/*
 * Opens the sound card, with the error output muted meanwhile, and falls back to the silent device
 * if there is none.
 */
#include "platform/audio/openal_audio.h"

#include <fcntl.h>
#include <unistd.h>

#include "engine/silent_audio.h"
#include "platform/audio/openal_device.h"

namespace korvath {
namespace {

// While they look for a card in vain, the system's sound libraries fill the terminal with complaints.
class MutedErrorOutput {
 public:
  MutedErrorOutput() {
    // The initialiser of saved_ has already run. Without a copy to return to, nothing is muted.
    if (saved_ < 0) return;
    const int nowhere = open("/dev/null", O_WRONLY);
    if (nowhere < 0) return;
    dup2(nowhere, STDERR_FILENO);
    // dup2 has made its own descriptor, so this one is no longer needed.
    close(nowhere);
  }
  MutedErrorOutput(const MutedErrorOutput&) = delete;
  MutedErrorOutput& operator=(const MutedErrorOutput&) = delete;
  ~MutedErrorOutput() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }

 private:
  int saved_ = dup(STDERR_FILENO);
};

}  // namespace

std::unique_ptr<AudioDevice> open_sound_card(const std::map<int, SoundAsset>& assets) {
  // Lasts until the function returns, so making the device is muted too.
  const MutedErrorOutput muted;
  std::unique_ptr<AlContext> context = AlContext::open_sound_card();
  return context ? std::make_unique<OpenAlDevice>(std::move(context), assets) : nullptr;
}

std::unique_ptr<AudioDevice> open_audio(const std::map<int, SoundAsset>& assets, System& system) {
  if (std::unique_ptr<AudioDevice> device = open_sound_card(assets)) return device;
  // The muting ended when open_sound_card() returned, so it cannot swallow this line.
  system.report("no sound card was found; playing without sound");
  return std::make_unique<SilentAudio>(assets, sound_file_seconds);
}

}  // namespace korvath
