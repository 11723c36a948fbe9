/*
 * Plays sounds on channels that move between an idle and a busy list. play() builds a Playback,
 * claims a channel for it and starts it from a buffer in the bank or from a file; advance() feeds
 * the streams and returns finished channels to the idle list. When no channel is left, a playback
 * of lower or equal priority is cut off to make way. The context is made current before OpenAL is
 * used, since it is set for each thread and several devices may share one.
 */
#include "platform/audio/openal_device.h"

#include <algorithm>
#include <array>
#include <utility>

namespace korvath {
namespace {

// In the order of FalloffModel.
constexpr ALenum kDistanceModels[] = {
    AL_NONE,
    AL_INVERSE_DISTANCE,
    AL_INVERSE_DISTANCE_CLAMPED,
    AL_LINEAR_DISTANCE,
    AL_LINEAR_DISTANCE_CLAMPED,
    AL_EXPONENT_DISTANCE,
    AL_EXPONENT_DISTANCE_CLAMPED,
};

constexpr Vec3 kIntoScreen{0, 0, -1};
constexpr Vec3 kUpward{0, 1, 0};

using AlVector = std::array<ALfloat, 3>;

AlVector to_al(Vec3 v) {
  return {static_cast<ALfloat>(v.x), static_cast<ALfloat>(v.y), static_cast<ALfloat>(v.z)};
}

// The cross product is zero when either vector is zero or when both lie along one line, as (0, 0,
// 1) and (0, 0, 2) do.
bool span_a_plane(Vec3 a, Vec3 b) {
  const Vec3 cross{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  return cross != Vec3{};
}

}  // namespace

OpenAlDevice::OpenAlDevice(std::unique_ptr<AlContext> context, const std::map<int, SoundAsset>& assets)
    : context_(std::move(context)), bank_(assets) {
  busy_.reserve(kDefaultChannels);
  idle_.reserve(kDefaultChannels);
}

// Releasing erases the entry, so the loop goes on from the iterator that release() returns. A
// predicate that asks OpenAL, as over() does, needs the context to be current before the call.
template <class Predicate>
void OpenAlDevice::release_if(const Predicate& predicate) {
  for (auto channel = busy_.begin(); channel != busy_.end();) {
    channel = predicate(**channel) ? release(channel) : channel + 1;
  }
}

void OpenAlDevice::advance(double /*seconds*/) {
  context_->make_current();
  for (const auto& channel : busy_) channel->feed();
  release_if([](const Channel& channel) { return channel.over(); });
  // The flag is set as it is read, so this happens at the first advance() only.
  if (!std::exchange(launched_, true)) bank_.start_on_long_sounds();
  bank_.collect();
}

void OpenAlDevice::add_asset(ResourceId asset, int group) {
  context_->make_current();
  bank_.add(asset, group);
}

std::optional<ResourceId> OpenAlDevice::open_stream(const std::filesystem::path& file) {
  return streams_.open(file, sound_file_seconds(file));
}

void OpenAlDevice::close_stream(ResourceId stream) {
  stop(stream);
  streams_.close(stream);
}

void OpenAlDevice::unload_group(int group) {
  context_->make_current();
  // Sounds that another group holds too play on. The others are stopped first, as OpenAL will not
  // delete a buffer that a source still holds.
  for (const ResourceId asset : bank_.held_only_by(group)) stop(asset);
  bank_.unload_group(group);
}

EmitterId OpenAlDevice::create_emitter() {
  emitters_[next_emitter_] = {};
  return next_emitter_++;
}

void OpenAlDevice::set_emitter(EmitterId id, const Emitter& emitter) {
  context_->make_current();
  emitters_.at(id) = emitter;
  for (const auto& channel : busy_) {
    if (channel->playback().emitter == id) channel->follow(emitter, listener_);
  }
}

void OpenAlDevice::free_emitter(EmitterId id) {
  // The channels go before the emitter, because set_listener() looks up the emitter of every busy
  // channel.
  release_if([id](const Channel& channel) { return channel.playback().emitter == id; });
  emitters_.erase(id);
}

PlaybackId OpenAlDevice::play(ResourceId resource, EmitterId emitter, bool loop, double priority) {
  context_->make_current();
  // The id is used up even if no channel or file can be had; asked for later, it counts as not
  // running, and its position is 0.
  const Playback playback{++last_playback_, resource, emitter, priority, length(resource), loop};
  if (const AlBuffer* buffer = bank_.buffer(resource)) {
    if (Channel* channel = claim_channel(playback)) channel->start(playback, *buffer);
  } else if (std::optional<SoundFile> file = SoundFile::open(sound(resource).file)) {
    // Only a stream has no buffer. Each of its playbacks reads the file for itself.
    if (Channel* channel = claim_channel(playback)) channel->start(playback, std::move(*file));
  }
  return playback.id;
}

void OpenAlDevice::pause(ResourceId resource) {
  context_->make_current();
  for (const auto& channel : busy_) {
    if (channel->playback().resource == resource) channel->pause();
  }
}

void OpenAlDevice::resume(ResourceId resource) {
  context_->make_current();
  for (const auto& channel : busy_) {
    if (channel->playback().resource == resource) channel->resume();
  }
}

void OpenAlDevice::stop(ResourceId resource) {
  release_if([resource](const Channel& channel) { return channel.playback().resource == resource; });
}

double OpenAlDevice::track_position(PlaybackId playback) const {
  const Channel* channel = running(playback);
  return channel ? channel->position() : 0;
}

void OpenAlDevice::set_track_position(PlaybackId playback, double seconds) {
  if (Channel* channel = running(playback)) channel->seek(seconds);
}

void OpenAlDevice::set_listener(const Listener& listener) {
  context_->make_current();
  listener_ = listener;
  // Directions that do not span a plane leave the orientation undefined, so OpenAL's own default
  // stands in.
  const bool oriented = span_a_plane(listener.look_at, listener.up);
  const AlVector at = to_al(oriented ? listener.look_at : kIntoScreen);
  const AlVector up = to_al(oriented ? listener.up : kUpward);
  alListenerfv(AL_ORIENTATION, std::array{at[0], at[1], at[2], up[0], up[1], up[2]}.data());
  alListenerfv(AL_POSITION, to_al(listener.position).data());
  alListenerfv(AL_VELOCITY, to_al(listener.velocity).data());
  // Needed even if no emitter has moved, because whether a sound is panned depends on the
  // listener's position as well.
  for (const auto& channel : busy_) channel->follow(emitters_.at(channel->playback().emitter), listener_);
}

void OpenAlDevice::set_falloff_model(FalloffModel model) {
  context_->make_current();
  alDistanceModel(kDistanceModels[static_cast<std::size_t>(model)]);
}

void OpenAlDevice::set_channel_count(int count) {
  // With priorities 1, 5 and 3 busy, a new count of 1 releases the 1 and then the 3.
  channel_count_ = std::max(count, 0);
  while (std::ssize(busy_) > channel_count_) release(least_important());
}

const SoundAsset& OpenAlDevice::sound(ResourceId resource) const {
  return SoundStreams::is_stream(resource) ? streams_.at(resource) : bank_.asset(resource);
}

Channel* OpenAlDevice::running(PlaybackId playback) const {
  context_->make_current();
  const auto found =
      std::ranges::find(busy_, playback, [](const auto& channel) { return channel->playback().id; });
  // A sound that has ended can stay in the busy list until the next advance(), so it is ruled out
  // here.
  return found == busy_.end() || (*found)->over() ? nullptr : found->get();
}

// Null if every channel is busy with something more important.
Channel* OpenAlDevice::claim_channel(const Playback& playback) {
  // Ended sounds make room before any playing one is cut off.
  if (!has_idle_channel()) release_if([](const Channel& channel) { return channel.over(); });
  if (!has_idle_channel()) {
    const auto weakest = least_important();
    // An equal priority gives way to the newcomer: against 5, 3 and 3, a new 3 takes the place of
    // the first 3, and a new 2 gets no channel. The list can be empty here when the count is 0 or
    // OpenAL has no source to give.
    if (weakest == busy_.end() || (*weakest)->playback().priority > playback.priority) return nullptr;
    release(weakest);
  }
  Channel& channel = *busy_.emplace_back(std::move(idle_.back()));
  idle_.pop_back();
  // Done before the caller starts the sound, so that its first moment already has the right volume
  // and place.
  channel.follow(emitters_.at(playback.emitter), listener_);
  return &channel;
}

// Channels are made as they are first needed, for as long as OpenAL has sources to give.
bool OpenAlDevice::has_idle_channel() {
  if (std::ssize(busy_) >= channel_count_) return false;
  if (idle_.empty()) {
    auto channel = std::make_unique<Channel>();
    // A channel without a source is dropped, and the next call tries again.
    if (channel->exists()) idle_.push_back(std::move(channel));
  }
  return !idle_.empty();
}

// Gives end() when nothing is busy. Among equals it finds the first, which is the one that started
// earliest, since entries are added at the back and erased in place.
OpenAlDevice::Channels::iterator OpenAlDevice::least_important() {
  return std::ranges::min_element(busy_, {},
                                  [](const auto& channel) { return channel->playback().priority; });
}

OpenAlDevice::Channels::iterator OpenAlDevice::release(Channels::iterator channel) {
  context_->make_current();
  (*channel)->stop();
  // The channel keeps its source for the next playback, which saves asking OpenAL for another.
  idle_.push_back(std::move(*channel));
  return busy_.erase(channel);
}

}  // namespace korvath
