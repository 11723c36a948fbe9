#pragma once

#include <memory>
#include <span>

#include <AL/al.h>
#include <AL/alc.h>

#include "platform/audio/sound_file.h"

// Owners of OpenAL's objects. Buffers and sources belong to the context that is current when they are made,
// and it must be current whenever they are used or destroyed.

namespace korvath {

class AlContext {
 public:
  // Both give null on failure.
  static std::unique_ptr<AlContext> open_sound_card();
  // Mixes stereo only when asked to render().
  static std::unique_ptr<AlContext> open_loopback(int rate);

  AlContext(const AlContext&) = delete;
  AlContext& operator=(const AlContext&) = delete;
  ~AlContext();

  // For this thread alone, so that several games can run side by side.
  void make_current() const;
  void render(std::span<float> left_and_right) const;

 private:
  AlContext(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}
  static std::unique_ptr<AlContext> create(ALCdevice* device, std::vector<ALCint> attributes);

  ALCdevice* device_;
  ALCcontext* context_;
};

class AlBuffer {
 public:
  AlBuffer() { alGenBuffers(1, &id_); }
  AlBuffer(const AlBuffer&) = delete;
  AlBuffer& operator=(const AlBuffer&) = delete;
  ~AlBuffer() { alDeleteBuffers(1, &id_); }

  ALuint id() const { return id_; }
  std::int64_t frames() const { return frames_; }
  void fill(const Samples& samples);

 private:
  ALuint id_ = 0;
  std::int64_t frames_ = 0;
};

class AlSource {
 public:
  AlSource() { alGenSources(1, &id_); }
  AlSource(const AlSource&) = delete;
  AlSource& operator=(const AlSource&) = delete;
  ~AlSource() { alDeleteSources(1, &id_); }

  // False when the device had no more to give.
  bool exists() const { return id_ != 0; }
  ALuint id() const { return id_; }
  ALint get(ALenum property) const;
  ALint state() const { return get(AL_SOURCE_STATE); }
  // Stops it and lets go of its buffers.
  void empty() const;

 private:
  ALuint id_ = 0;
};

}  // namespace korvath
