/*
 * Declares the channel that the audio device gives to one playback at a time, with its source, its
 * optional stream and its paused flag.
 */
#pragma once

#include <optional>

#include "engine/audio_device.h"
#include "platform/audio/al_objects.h"
#include "platform/audio/stream.h"

namespace korvath {

// One OpenAL source, which serves one playback after another.
class Channel {
 public:
  bool exists() const { return source_.exists(); }
  const Playback& playback() const { return playback_; }

  void follow(const Emitter& emitter, const Listener& listener);
  void start(const Playback& playback, const AlBuffer& buffer);
  void start(const Playback& playback, SoundFile file);
  void feed();
  void pause();
  void resume();
  void stop();

  bool over() const;
  double position() const;
  void seek(double seconds);

 private:
  // Declared before stream_, which is built on it, so that the stream is destroyed first.
  AlSource source_;
  std::optional<Stream> stream_;
  Playback playback_;
  bool paused_ = false;
};

}  // namespace korvath
