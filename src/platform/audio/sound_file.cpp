/*
 * Reads sound files through libsndfile and turns them into 16-bit stereo. SoundFile::open() is the
 * only way in and turns away what the rest could not handle, so read_more() can rely on one or two
 * channels. Streams call read_more() a stretch at a time, while decode() repeats it to the end and
 * then checks the length against the catalogue.
 */
#include "platform/audio/sound_file.h"

#include <algorithm>
#include <array>
#include <limits>
#include <mutex>
#include <span>

#include <fmt/core.h>

namespace korvath {
namespace {

constexpr int kFramesPerRead = 4096;
constexpr int kMostChannels = 2;
constexpr int kHighestRate = 384'000;
constexpr double kLengthTolerance = 0.01;  // seconds

// By hand, because libsndfile lets an Ogg file's overshoots wrap around. The order of the operands also
// keeps a NaN out.
std::int16_t to_sample(float value) {
  // The scale is 32767 on both sides, so -1 becomes -32767, and 0.5 becomes 16383 because the cast
  // drops the fraction.
  constexpr float kFullScale = std::numeric_limits<std::int16_t>::max();
  return static_cast<std::int16_t>(std::min(1.0F, std::max(-1.0F, value)) * kFullScale);
}

}  // namespace

SoundFile::SoundFile(const std::filesystem::path& path) {
  // libsndfile keeps the outcome of an open in globals, and groups load on other threads.
  static std::mutex mutex;
  const std::scoped_lock lock(mutex);
  file_.reset(sf_open(path.string().c_str(), SFM_READ, &info_));
}

std::optional<SoundFile> SoundFile::open(const std::filesystem::path& path) {
  SoundFile file(path);
  // The length and the rate must be above zero because seconds() divides by the rate and
  // Stream::position() takes a remainder by the length.
  const bool has_sound = file.file_ && file.frames() > 0 && file.frames() < SF_COUNT_MAX;
  const bool playable =
      file.info_.channels <= kMostChannels && file.rate() > 0 && file.rate() <= kHighestRate;
  if (!has_sound || !playable) return std::nullopt;
  return file;
}

bool SoundFile::read_more(Samples& samples) {
  // Room for two channels is enough, as open() lets no file with more through.
  std::array<float, kFramesPerRead * kMostChannels> values;
  const int channels = info_.channels;
  const sf_count_t count =
      std::max<sf_count_t>(sf_readf_float(file_.get(), values.data(), kFramesPerRead), 0);
  samples.rate = rate();
  samples.frames.resize(samples.frames.size() + count);
  const float* value = values.data();
  for (Samples::Frame& frame : std::span(samples.frames).last(count)) {
    // In mono, channels - 1 is 0, so both sides get the same value; in stereo it is 1, the right
    // one.
    frame = {to_sample(value[0]), to_sample(value[channels - 1])};
    value += channels;
  }
  return count > 0;
}

Samples decode(const SoundAsset& asset) {
  std::optional<SoundFile> file = SoundFile::open(asset.file);
  if (!file) throw DataError(fmt::format("cannot use {}: it is no sound file", asset.file.string()));
  Samples samples;
  while (file->read_more(samples)) {
  }
  const double seconds = static_cast<double>(samples.frames.size()) / file->rate();
  // Only a shortfall counts: for a promised 2 seconds, 1.995 will do and 1.98 will not, while a
  // longer file passes.
  if (samples.frames.empty() || seconds < asset.seconds - kLengthTolerance) {
    throw DataError(fmt::format("cannot use {}: part of the sound is missing", asset.file.string()));
  }
  return samples;
}

std::optional<double> sound_file_seconds(const std::filesystem::path& path) {
  const std::optional<SoundFile> file = SoundFile::open(path);
  return file ? std::optional(file->seconds()) : std::nullopt;
}

}  // namespace korvath
