#pragma once

#include <array>

#include "engine/draw_list.h"
#include "engine/world.h"

namespace korvath {

// An arrow is touched in the room but drawn on the screen layer; the two places must be made to agree.
struct Arrow {
  Rect touch_box;
  Vec2 drawn_at;
  Vec2 scale{1, 1};
};

struct ArrowFrames {
  int normal;
  int pressed;
  int disabled;
};

// Two arrows that step a number between 0 and `last`. One that can go no further is dimmed.
class ArrowPair {
 public:
  ArrowPair(const Sprite& sprite, ArrowFrames frames, const Arrow& previous, const Arrow& next, int value,
            int last)
      : sprite_(sprite), frames_(frames), buttons_{{{previous, -1}, {next, 1}}}, value_(value), last_(last) {}

  int value() const { return value_; }

  void step(const World& world);
  void draw(DrawList& list) const;

 private:
  struct Button {
    Arrow arrow;
    int change;
    bool pressed = false;
  };

  bool enabled(const Button& button) const;

  const Sprite& sprite_;
  ArrowFrames frames_;
  std::array<Button, 2> buttons_;
  int value_;
  int last_;
};

}  // namespace korvath
