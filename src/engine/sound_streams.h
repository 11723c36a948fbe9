#pragma once

#include <filesystem>
#include <map>
#include <optional>

#include "engine/audio_device.h"
#include "engine/catalogue.h"

namespace korvath {

// The files that a device has open as streams, numbered from kFirstStream on so that none shares a number
// with a catalogue sound.
class SoundStreams {
 public:
  static bool is_stream(ResourceId resource) { return resource >= kFirstStream; }

  // Opens nothing for a file whose length is unknown.
  std::optional<ResourceId> open(const std::filesystem::path& file, std::optional<double> seconds) {
    if (!seconds) return std::nullopt;
    streams_[next_] = {next_, file.stem().string(), file, *seconds};
    return next_++;
  }
  void close(ResourceId stream) { streams_.erase(stream); }
  const SoundAsset& at(ResourceId stream) const { return streams_.at(stream); }

 private:
  std::map<ResourceId, SoundAsset> streams_;
  ResourceId next_ = kFirstStream;
};

}  // namespace korvath
