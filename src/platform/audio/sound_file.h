#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include <sndfile.h>

#include "engine/catalogue.h"

namespace korvath {

// Always in stereo, even from a mono file: OpenAL hands nothing else straight to the speakers.
struct Samples {
  struct Frame {
    std::int16_t left;
    std::int16_t right;
  };

  int rate = 0;
  std::vector<Frame> frames;
};

// A WAV or Ogg file, open for reading.
class SoundFile {
 public:
  // Nothing unless the file holds sound, in mono or stereo.
  static std::optional<SoundFile> open(const std::filesystem::path& path);

  int rate() const { return info_.samplerate; }
  std::int64_t frames() const { return info_.frames; }
  double seconds() const { return static_cast<double>(frames()) / rate(); }

  // Appends the next stretch of sound. False at the end, or where the file is damaged.
  bool read_more(Samples& samples);
  void seek(std::int64_t frame) { sf_seek(file_.get(), frame, SEEK_SET); }

 private:
  explicit SoundFile(const std::filesystem::path& path);

  SF_INFO info_{};
  std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file_{nullptr, sf_close};
};

// Throws a DataError unless the file holds as much sound as the catalogue says.
Samples decode(const SoundAsset& asset);

// Lets the silent device time streams.
std::optional<double> sound_file_seconds(const std::filesystem::path& path);

}  // namespace korvath
