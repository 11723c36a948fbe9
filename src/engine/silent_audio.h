#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/audio_device.h"
#include "engine/catalogue.h"
#include "engine/sound_streams.h"

namespace korvath {

// Makes no sound, but every playback lasts as long on the step clock as it would be heard.
class SilentAudio final : public AudioDevice {
 public:
  // Gives the length of a sound file in seconds, or nothing if it cannot be read.
  using MeasureFile = std::function<std::optional<double>(const std::filesystem::path&)>;

  // Takes Catalogue::sounds(). Without a way to measure files it opens no stream.
  explicit SilentAudio(const std::map<int, SoundAsset>& assets, MeasureFile measure = {});

  void advance(double seconds) override;

  void add_asset(ResourceId asset, int group) override;
  std::optional<ResourceId> open_stream(const std::filesystem::path& file) override;
  void close_stream(ResourceId stream) override;
  double length(ResourceId resource) const override { return sound(resource).seconds; }
  std::string name(ResourceId resource) const override { return sound(resource).name; }

  void load_group(int group) override { group_progress_.try_emplace(group, 0); }
  void unload_group(int group) override { group_progress_.erase(group); }
  double group_progress(int group) const override;

  EmitterId create_emitter() override;
  void set_emitter(EmitterId id, const Emitter& emitter) override { pitches_[id] = emitter.pitch; }
  void free_emitter(EmitterId id) override;

  PlaybackId play(ResourceId resource, EmitterId emitter, bool loop, double priority) override;
  void pause(ResourceId resource) override { set_paused(resource, true); }
  void resume(ResourceId resource) override { set_paused(resource, false); }
  void stop(ResourceId resource) override;

  bool is_over(PlaybackId playback) const override;
  double track_position(PlaybackId playback) const override;
  void set_track_position(PlaybackId playback, double seconds) override;

  void set_listener(const Listener& /*listener*/) override {}
  void set_falloff_model(FalloffModel /*model*/) override {}
  void set_channel_count(int count) override;

 private:
  struct TimedPlayback : Playback {
    double position = 0;
    bool paused = false;
  };

  const SoundAsset& sound(ResourceId resource) const;
  void set_paused(ResourceId resource, bool paused);
  void drop_beyond_channels();

  const std::map<int, SoundAsset>& assets_;
  MeasureFile measure_;
  SoundStreams streams_;
  std::map<int, double> group_progress_;
  std::vector<double> pitches_;  // by emitter
  std::vector<EmitterId> free_emitters_;
  std::vector<TimedPlayback> playbacks_;  // oldest first
  PlaybackId last_playback_ = 0;
  int channels_ = kDefaultChannels;
};

}  // namespace korvath
