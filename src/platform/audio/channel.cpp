/*
 * Drives one OpenAL source through a playback, either from a whole buffer or from a stream that is
 * fed as it plays. The device calls follow() and then one of the start() forms, feed() at each
 * advance, and stop() before the channel is used again. stream_ is set only for a file, and tells
 * the other methods which kind of playback they have.
 */
#include "platform/audio/channel.h"

#include <algorithm>

#include <AL/alext.h>

namespace korvath {
namespace {

// OpenAL rejects negative values for these properties and would keep the old one, so they become
// 0.
void set_amount(const AlSource& source, ALenum property, double value) {
  alSourcef(source.id(), property, static_cast<ALfloat>(std::max(value, 0.0)));
}

void set_vector(const AlSource& source, ALenum property, Vec3 value) {
  alSource3f(source.id(), property, static_cast<ALfloat>(value.x), static_cast<ALfloat>(value.y),
             static_cast<ALfloat>(value.z));
}

}  // namespace

// A sound right at the listener goes straight to both speakers; panning it would only make it quieter.
void Channel::follow(const Emitter& emitter, const Listener& listener) {
  const bool placed = emitter.position != listener.position;
  // OpenAL Soft does not place stereo buffers unless told to, so a sound away from the listener
  // asks for it.
  alSourcei(source_.id(), AL_SOURCE_SPATIALIZE_SOFT, placed ? AL_TRUE : AL_FALSE);
  alSourcei(source_.id(), AL_DIRECT_CHANNELS_SOFT, placed ? AL_FALSE : AL_TRUE);
  set_amount(source_, AL_GAIN, emitter.gain);
  // Nearer than the reference distance, an unclamped falloff would otherwise raise the volume.
  set_amount(source_, AL_MAX_GAIN, emitter.gain);
  set_amount(source_, AL_PITCH, emitter.pitch);
  set_vector(source_, AL_POSITION, emitter.position);
  set_vector(source_, AL_VELOCITY, emitter.velocity);
  set_amount(source_, AL_REFERENCE_DISTANCE, emitter.falloff.reference);
  set_amount(source_, AL_MAX_DISTANCE, emitter.falloff.maximum);
  set_amount(source_, AL_ROLLOFF_FACTOR, emitter.falloff.factor);
}

void Channel::start(const Playback& playback, const AlBuffer& buffer) {
  playback_ = playback;
  alSourcei(source_.id(), AL_LOOPING, playback.loop ? AL_TRUE : AL_FALSE);
  alSourcei(source_.id(), AL_BUFFER, static_cast<ALint>(buffer.id()));
  alSourcePlay(source_.id());
}

void Channel::start(const Playback& playback, SoundFile file) {
  playback_ = playback;
  alSourcei(source_.id(), AL_LOOPING, AL_FALSE);  // it would repeat the queue, not the file
  stream_.emplace(source_, std::move(file), playback.loop);
  // Feeds at once, without waiting for the device's next advance().
  feed();
}

void Channel::feed() {
  if (stream_ && !paused_) stream_->feed();
}

void Channel::pause() {
  paused_ = true;
  alSourcePause(source_.id());
}

void Channel::resume() {
  // Cleared first, since feed() does nothing while it is set.
  paused_ = false;
  // In any other state, playing would begin anew.
  if (source_.state() == AL_PAUSED) alSourcePlay(source_.id());
  feed();
}

void Channel::stop() {
  // The channel will be used again, and its next playback must not start out paused.
  paused_ = false;
  stream_.reset();
  source_.empty();
}

bool Channel::over() const {
  // A stream's source also stops when its queue runs dry, so it is over only once the file has
  // been read to its end as well.
  return source_.state() == AL_STOPPED && (!stream_ || stream_->read_to_end());
}

double Channel::position() const {
  if (stream_) return stream_->position();
  ALfloat seconds = 0;
  alGetSourcef(source_.id(), AL_SEC_OFFSET, &seconds);
  return seconds;
}

void Channel::seek(double seconds) {
  // In a sound of 10 seconds, a seek to 12 goes to 0 if it loops and stops it if not; a seek to -3
  // goes to 0.
  const bool beyond_end = seconds >= playback_.length;
  if (beyond_end && !playback_.loop) {
    stop();
    return;
  }
  const double target = beyond_end ? 0 : std::max(0.0, seconds);
  if (stream_) {
    stream_->seek(target);
    feed();
  } else {
    set_amount(source_, AL_SEC_OFFSET, target);
  }
}

}  // namespace korvath
