#pragma once

#include <map>
#include <memory>

#include "engine/audio_device.h"
#include "engine/catalogue.h"
#include "engine/devices.h"

// Both take Catalogue::sounds(), which must outlive the device.

namespace korvath {

// Null on a machine without one.
std::unique_ptr<AudioDevice> open_sound_card(const std::map<int, SoundAsset>& assets);

// The sound card, or else the silent device and one line that says so.
std::unique_ptr<AudioDevice> open_audio(const std::map<int, SoundAsset>& assets, System& system);

}  // namespace korvath
