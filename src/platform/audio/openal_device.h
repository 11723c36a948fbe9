/*
 * Plays the catalogue's sounds and opened streams through one OpenAL context. Group loading and
 * progress are passed to the sound bank, while playbacks run on channels that are kept in a busy
 * list and an idle list. A playback is known to callers only by its number, which running() turns
 * back into a channel. Members are destroyed in reverse order of declaration, so the channels go
 * before the bank whose buffers they play, and the context goes last.
 */
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/audio_device.h"
#include "engine/sound_streams.h"
#include "platform/audio/channel.h"
#include "platform/audio/sound_bank.h"

namespace korvath {

// The audio device on any OpenAL context. See openal_audio.h and loopback_audio.h for how to get one.
class OpenAlDevice : public AudioDevice {
 public:
  OpenAlDevice(std::unique_ptr<AlContext> context, const std::map<int, SoundAsset>& assets);
  // The members are destroyed after this body has run, and OpenAL deletes objects in whichever
  // context is current, so this one has to be made current first.
  ~OpenAlDevice() override { context_->make_current(); }

  void advance(double seconds) override;

  void add_asset(ResourceId asset, int group) override;
  std::optional<ResourceId> open_stream(const std::filesystem::path& file) override;
  void close_stream(ResourceId stream) override;
  double length(ResourceId resource) const override { return sound(resource).seconds; }
  std::string name(ResourceId resource) const override { return sound(resource).name; }

  void load_group(int group) override { bank_.load_group(group); }
  void unload_group(int group) override;
  double group_progress(int group) const override { return bank_.progress(group); }

  EmitterId create_emitter() override;
  void set_emitter(EmitterId id, const Emitter& emitter) override;
  void free_emitter(EmitterId id) override;

  PlaybackId play(ResourceId resource, EmitterId emitter, bool loop, double priority) override;
  void pause(ResourceId resource) override;
  void resume(ResourceId resource) override;
  void stop(ResourceId resource) override;

  // No record of finished playbacks is needed: a number without a running channel counts as over.
  bool is_over(PlaybackId playback) const override { return running(playback) == nullptr; }
  double track_position(PlaybackId playback) const override;
  void set_track_position(PlaybackId playback, double seconds) override;

  void set_listener(const Listener& listener) override;
  void set_falloff_model(FalloffModel model) override;
  void set_channel_count(int count) override;

 protected:
  const AlContext& context() const { return *context_; }

 private:
  using Channels = std::vector<std::unique_ptr<Channel>>;

  const SoundAsset& sound(ResourceId resource) const;
  Channel* running(PlaybackId playback) const;
  Channel* claim_channel(const Playback& playback);
  bool has_idle_channel();
  Channels::iterator least_important();
  Channels::iterator release(Channels::iterator channel);
  template <class Predicate>
  void release_if(const Predicate& predicate);

  // Declared first so that it is destroyed last, when the buffers and channels are gone.
  std::unique_ptr<AlContext> context_;
  // The bank refers to its catalogue map without copying it, so that map has to outlive this
  // device.
  SoundBank bank_;  // outlives the channels, which play its buffers
  SoundStreams streams_;
  std::map<EmitterId, Emitter> emitters_;
  EmitterId next_emitter_ = 0;
  Listener listener_;
  Channels busy_;  // oldest playback first
  Channels idle_;
  int channel_count_ = kDefaultChannels;
  PlaybackId last_playback_ = 0;
  bool launched_ = false;  // the game has run its first step
};

}  // namespace korvath
