/*
 * Keeps an OpenAL source supplied from a file through a ring of eight buffers. Each feed() takes
 * back the played buffers, refills free ones and restarts a source that stood still, so it has to
 * be called before the queue runs dry.
 */
#include "platform/audio/stream.h"

namespace korvath {

void Stream::feed() {
  const bool standing = source_.state() != AL_PLAYING;
  for (ALint done = source_.get(AL_BUFFERS_PROCESSED); done > 0; --done) {
    ALuint id = 0;
    alSourceUnqueueBuffers(source_.id(), 1, &id);
    // Both counters only grow: with 10 queued and 3 played, 7 buffers are in use and slot 2 is
    // next.
    frames_before_queue_ += ring_[played_++ % kBuffers].frames();
  }
  while (queued_ - played_ < kBuffers && read_next()) {
    AlBuffer& buffer = ring_[queued_++ % kBuffers];
    buffer.fill(stretch_);
    const ALuint id = buffer.id();
    alSourceQueueBuffers(source_.id(), 1, &id);
  }
  if (standing) alSourcePlay(source_.id());
}

void Stream::seek(double seconds) {
  source_.empty();
  played_ = queued_;
  read_to_end_ = false;
  frames_before_queue_ = static_cast<std::int64_t>(seconds * file_.rate());
  file_.seek(frames_before_queue_);
}

double Stream::position() const {
  // A looping stream counts on past the end, so frame 2500 of a 1000-frame file is reported as
  // 500.
  const std::int64_t frame = frames_before_queue_ + source_.get(AL_SAMPLE_OFFSET);
  return static_cast<double>(frame % file_.frames()) / file_.rate();
}

bool Stream::read_next() {
  if (read_to_end_) return false;
  stretch_.frames.clear();
  if (!file_.read_more(stretch_) && loop_) {
    file_.seek(0);
    file_.read_more(stretch_);
  }
  read_to_end_ = stretch_.frames.empty();
  return !read_to_end_;
}

}  // namespace korvath
