/*
 * Collects key and touch events as they arrive and turns them into one fixed state per step. The
 * event functions change only what is gathered; begin_step() derives from it the state of the keys
 * and touches for that step. A key or touch that comes and goes between two steps still shows up
 * in one.
 */
#include "engine/input.h"

#include <utility>

namespace korvath {
namespace {

bool is_finger(int finger) {
  return finger >= 0 && finger < Input::kFingers;
}

}  // namespace

void Input::Finger::end_touch(bool released) {
  if (!current.held) return;
  ended.push_back({.position = current.position, .pressed = current.pressed, .released = released});
  current = {.position = current.position};
}

Touch Input::Finger::next_touch() {
  // Ended touches go first, one per step, so a new touch waits until they are through. Taking the
  // current one clears its press, which thus lasts a single step.
  if (ended.empty()) return std::exchange(current, {.position = current.position, .held = current.held});
  Touch oldest = ended.front();
  ended.erase(ended.begin());
  if (std::exchange(release_ignored, false)) oldest.released = false;
  return oldest;
}

void Input::key_down(Key key) {
  // Repeated events for a key that is already down make no new press.
  if (!down_[index(key)]) went_down_.set(index(key));
  down_.set(index(key));
}

void Input::key_up(Key key) {
  down_.reset(index(key));
}

void Input::touch_at(int finger, Vec2 position) {
  if (!is_finger(finger)) return;
  Touch& touch = fingers_[finger].current;
  touch.position = position;
  // Must precede the next line: only a finger that was not yet held begins a press, and later
  // moves do not.
  touch.pressed |= !touch.held;
  touch.held = true;
}

void Input::lift(int finger) {
  if (is_finger(finger)) fingers_[finger].end_touch(/*released=*/true);
}

void Input::release_all() {
  down_.reset();
  for (Finger& finger : fingers_) finger.end_touch(/*released=*/false);
}

void Input::ignore_coming_releases() {
  // Goes by the touches of the last step, and next_touch() drops the mark with the first touch
  // that ends.
  for (int finger = 0; finger < kFingers; ++finger) fingers_[finger].release_ignored = touches_[finger].held;
}

void Input::begin_step() {
  held_ = down_ | went_down_;
  pressed_ = went_down_;
  went_down_.reset();

  for (int finger = 0; finger < kFingers; ++finger) {
    const Touch now = fingers_[finger].next_touch();
    // Needs the touch of the step before, so it runs before that is overwritten: a finger sliding
    // onto a virtual key presses it too.
    if (now.down()) press_virtual_keys(touches_[finger], now);
    touches_[finger] = now;
  }
}

void Input::remove_virtual_key(Key key) {
  std::erase_if(virtual_keys_, [key](const VirtualKey& virtual_key) { return virtual_key.key == key; });
}

void Input::press_virtual_keys(const Touch& before, const Touch& now) {
  for (const auto& [area, key] : virtual_keys_) {
    if (!area.contains(now.position)) continue;
    held_.set(index(key));
    // A key that appears under a resting finger is not pressed: that touch belongs to the screen before.
    if (now.pressed || !area.contains(before.position)) pressed_.set(index(key));
  }
}

}  // namespace korvath
