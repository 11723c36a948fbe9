/*
 * Plays sounds as mere records that the step clock moves on. play() adds a record, advance() moves
 * its position at the pitch of its emitter, and a record that has ended, was stopped or lost its
 * channel is erased, so is_over() only has to look for the id. Emitter ids double as indices into
 * pitches_ and are handed out again once freed.
 */
#include "engine/silent_audio.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/real.h"

namespace korvath {

SilentAudio::SilentAudio(const std::map<int, SoundAsset>& assets, MeasureFile measure)
    : assets_(assets), measure_(std::move(measure)) {
  // One more than the default channels, because play() adds before it drops.
  playbacks_.reserve(kDefaultChannels + 1);
}

void SilentAudio::advance(double seconds) {
  // load_group() enters a group at 0, so it counts as loaded from the next advance on.
  for (auto& [group, progress] : group_progress_) progress = 1;
  for (TimedPlayback& playback : playbacks_) {
    if (playback.paused) continue;
    // A pitch of 2 turns 0.5 seconds into 1; a negative one holds the playback still.
    playback.position += seconds * std::max(pitches_[playback.emitter], 0.0);
    if (playback.loop && playback.position >= playback.length) {
      // The overshoot carries over: 2.5 in a loop of length 2 goes on at 0.5. Length 0 is kept
      // from fmod, which would give NaN.
      playback.position = playback.length > 0 ? std::fmod(playback.position, playback.length) : 0;
    }
  }
  std::erase_if(playbacks_, [](const TimedPlayback& playback) {
    return !playback.loop && at_least(playback.position, playback.length);
  });
}

void SilentAudio::add_asset(ResourceId asset, int /*group*/) {
  if (!assets_.contains(asset)) throw DataError(fmt::format("the catalogue has no sound {}", asset));
}

std::optional<ResourceId> SilentAudio::open_stream(const std::filesystem::path& file) {
  return streams_.open(file, measure_ ? measure_(file) : std::nullopt);
}

void SilentAudio::close_stream(ResourceId stream) {
  stop(stream);
  streams_.close(stream);
}

double SilentAudio::group_progress(int group) const {
  if (group == kDefaultGroup) return 1;
  const auto found = group_progress_.find(group);
  return found == group_progress_.end() ? 0 : found->second;
}

EmitterId SilentAudio::create_emitter() {
  if (free_emitters_.empty()) {
    // The new id is the index that the next line fills, so it must be taken before pitches_ grows.
    free_emitters_.push_back(static_cast<EmitterId>(pitches_.size()));
    pitches_.emplace_back();
  }
  const EmitterId id = free_emitters_.back();
  free_emitters_.pop_back();
  set_emitter(id, {});
  return id;
}

void SilentAudio::free_emitter(EmitterId id) {
  // Left alone, they would follow the pitch of the emitter that gets this id next.
  std::erase_if(playbacks_, [id](const Playback& playback) { return playback.emitter == id; });
  free_emitters_.push_back(id);
}

PlaybackId SilentAudio::play(ResourceId resource, EmitterId emitter, bool loop, double priority) {
  playbacks_.push_back({{++last_playback_, resource, emitter, priority, length(resource), loop}});
  // This may drop the new playback itself; its id then counts as over at once.
  drop_beyond_channels();
  return last_playback_;
}

void SilentAudio::stop(ResourceId resource) {
  std::erase_if(playbacks_, [resource](const Playback& playback) { return playback.resource == resource; });
}

bool SilentAudio::is_over(PlaybackId playback) const {
  return std::ranges::find(playbacks_, playback, &Playback::id) == playbacks_.end();
}

double SilentAudio::track_position(PlaybackId playback) const {
  const auto found = std::ranges::find(playbacks_, playback, &Playback::id);
  return found == playbacks_.end() ? 0 : found->position;
}

void SilentAudio::set_track_position(PlaybackId playback, double seconds) {
  const auto found = std::ranges::find(playbacks_, playback, &Playback::id);
  if (found != playbacks_.end()) found->position = std::clamp(seconds, 0.0, found->length);
}

void SilentAudio::set_channel_count(int count) {
  channels_ = std::max(count, 0);
  drop_beyond_channels();
}

const SoundAsset& SilentAudio::sound(ResourceId resource) const {
  return SoundStreams::is_stream(resource) ? streams_.at(resource) : assets_.at(resource);
}

void SilentAudio::set_paused(ResourceId resource, bool paused) {
  for (TimedPlayback& playback : playbacks_) {
    if (playback.resource == resource) playback.paused = paused;
  }
}

void SilentAudio::drop_beyond_channels() {
  while (std::ssize(playbacks_) > channels_) {
    // Among equal priorities min_element finds the first, so the oldest goes.
    playbacks_.erase(std::ranges::min_element(playbacks_, {}, &Playback::priority));
  }
}

}  // namespace korvath
