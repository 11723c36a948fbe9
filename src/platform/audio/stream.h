#pragma once

#include <array>

#include "platform/audio/al_objects.h"
#include "platform/audio/sound_file.h"

namespace korvath {

// Feeds one source from a file, a little ahead of what is heard.
class Stream {
 public:
  Stream(const AlSource& source, SoundFile file, bool loop)
      : source_(source), file_(std::move(file)), loop_(loop) {}
  ~Stream() { source_.empty(); }

  // Replaces what has been played, and starts the source if it is new or has run dry.
  void feed();
  // The source stays silent until the next feed().
  void seek(double seconds);
  double position() const;
  bool read_to_end() const { return read_to_end_; }

 private:
  static constexpr std::size_t kBuffers = 8;  // about three quarters of a second

  bool read_next();

  const AlSource& source_;
  SoundFile file_;
  bool loop_;
  bool read_to_end_ = false;
  Samples stretch_;                      // only kept for its memory
  std::array<AlBuffer, kBuffers> ring_;  // used in turn
  std::size_t played_ = 0;               // buffers so far
  std::size_t queued_ = 0;               // buffers so far
  std::int64_t frames_before_queue_ = 0;
};

}  // namespace korvath
