#pragma once

#include <optional>

namespace korvath {

inline constexpr double kFrameSpeed = 0.3;

// The frames that an animation plays.
struct FrameRange {
  int start_frame = 0;
  int end_frame = 0;
  int loop_frame = 0;
  bool loop = false;
};

constexpr FrameRange play_once(int end_frame) {
  return {.end_frame = end_frame};
}

constexpr FrameRange looping(int end_frame, int loop_frame = 0) {
  return {.end_frame = end_frame, .loop_frame = loop_frame, .loop = true};
}

// The frame sequencer of everything that is animated. Its owner says in its step what it wants played, and
// calls scr_animation_check in its end step. So a step sees the frame that the last end step left: in the
// first step of an animation, that of the one before.
template <class Name>
class Animation {
 public:
  std::optional<Name> name;
  std::optional<Name> change_to;  // follows by itself when an animation that plays once has ended
  FrameRange range;
  double frame_speed = kFrameSpeed;

  void play(Name wanted, const FrameRange& frames) {
    name = wanted;
    range = frames;
  }

  // A running sum. Ten steps of 0.3 stay just short of frame 3, and the timing of every move counts on it.
  double position() const { return position_; }
  int frame() const { return static_cast<int>(position_); }
  // The name has changed, and the position is still that of the previous animation.
  bool about_to_restart() const { return name != previous_; }

  void scr_animation_check() {
    if (name && about_to_restart()) {
      previous_ = name;
      ended_ = false;
      position_ = range.start_frame;
    } else if (name) {
      advance();
    }
    if (ended_ && change_to) name = change_to;
  }

 private:
  // One that has ended keeps cycling within its last frame.
  void advance() {
    position_ += frame_speed;
    if (frame() <= range.end_frame) return;
    ended_ = ended_ || !range.loop;
    position_ = ended_ ? range.end_frame : range.loop_frame;
  }

  std::optional<Name> previous_;
  double position_ = 0;
  bool ended_ = false;
};

}  // namespace korvath
