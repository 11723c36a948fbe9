/*
 * Handles two arrows that change one number. The touch is turned into a room position and tested
 * against the touch boxes, and both step and draw ask enabled(), so a dimmed arrow does not
 * respond either.
 */
#include "frontend/widgets/arrow_pair.h"

#include "frontend/widgets/widget.h"

namespace korvath {
namespace {

constexpr double kDisabledAlpha = 0.5;

}  // namespace

void ArrowPair::step(const World& world) {
  const Touch& touch = world.input().first_touch();
  const Vec2 point = world.room().from_screen(touch.position);
  for (Button& button : buttons_) {
    if (enabled(button) && is_inside(point, button.arrow.touch_box)) {
      if (touch.pressed) button.pressed = true;
      // The value changes at the release, so a finger that slides off before lifting changes
      // nothing.
      if (touch.released) value_ += button.change;
    }
    if (!touch.held) button.pressed = false;
  }
}

void ArrowPair::draw(DrawList& list) const {
  for (const Button& button : buttons_) {
    const Arrow& arrow = button.arrow;
    if (enabled(button)) {
      list.sprite(sprite_, button.pressed ? frames_.pressed : frames_.normal, arrow.drawn_at,
                  {.scale = arrow.scale});
    } else {
      list.sprite(sprite_, frames_.disabled, arrow.drawn_at, {.scale = arrow.scale, .alpha = kDisabledAlpha});
    }
  }
}

bool ArrowPair::enabled(const Button& button) const {
  // With last_ 1 and value_ 1, the next arrow would give 2 and is disabled, while the previous one
  // gives 0 and is not.
  const int next = value_ + button.change;
  return next >= 0 && next <= last_;
}

}  // namespace korvath
