/*
 * Wraps the calls that open an OpenAL device and context, fill a buffer and empty a source. Both
 * ways of opening go through create(), which takes charge of the device and closes it again if no
 * context can be made.
 */
#include "platform/audio/al_objects.h"

#include <AL/alext.h>

namespace korvath {

std::unique_ptr<AlContext> AlContext::open_sound_card() {
  // A null name asks for the default device.
  return create(alcOpenDevice(nullptr), {});
}

std::unique_ptr<AlContext> AlContext::open_loopback(int rate) {
  return create(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FREQUENCY, rate, ALC_FORMAT_CHANNELS_SOFT,
                                                     ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
}

std::unique_ptr<AlContext> AlContext::create(ALCdevice* device, std::vector<ALCint> attributes) {
  if (!device) return nullptr;
  // The limiter keeps a flurry of hits from clipping.
  attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
  // The attributes added above end with the 0 that closes the list, so callers leave it out.
  ALCcontext* context = alcCreateContext(device, attributes.data());
  if (!context) {
    alcCloseDevice(device);
    return nullptr;
  }
  return std::unique_ptr<AlContext>(new AlContext(device, context));
}

AlContext::~AlContext() {
  // A context should not be current when it is destroyed.
  if (alcGetThreadContext() == context_) alcSetThreadContext(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

void AlContext::make_current() const {
  if (alcGetThreadContext() != context_) alcSetThreadContext(context_);
}

void AlContext::render(std::span<float> left_and_right) const {
  // Two floats make one frame: a span of 1470 holds 735.
  alcRenderSamplesSOFT(device_, left_and_right.data(), static_cast<ALCsizei>(left_and_right.size() / 2));
}

void AlBuffer::fill(const Samples& samples) {
  frames_ = std::ssize(samples.frames);
  alBufferData(id_, AL_FORMAT_STEREO16, samples.frames.data(),
               static_cast<ALsizei>(std::span(samples.frames).size_bytes()), samples.rate);
}

ALint AlSource::get(ALenum property) const {
  ALint value = 0;
  alGetSourcei(id_, property, &value);
  return value;
}

void AlSource::empty() const {
  // OpenAL refuses to change the buffer of a source that is playing or paused, so it is stopped
  // first.
  alSourceStop(id_);
  alSourcei(id_, AL_BUFFER, AL_NONE);
}

}  // namespace korvath
