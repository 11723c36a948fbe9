#include "engine/input.h"

namespace korvath {
namespace {

bool is_finger(int finger) {
  return finger >= 0 && finger < Input::kFingers;
}

}  // namespace

void Input::key_down(Key key) {
  if (!down_[index(key)]) went_down_.set(index(key));
  down_.set(index(key));
}

void Input::key_up(Key key) {
  down_.reset(index(key));
}

void Input::touch_at(int finger, Vec2 position) {
  if (!is_finger(finger)) return;
  Touch& touch = fingers_[finger];
  touch.position = position;
  touch.pressed |= !touch.held;
  touch.held = true;
}

void Input::lift(int finger) {
  if (!is_finger(finger)) return;
  Touch& touch = fingers_[finger];
  touch.released |= touch.held;
  touch.held = false;
}

void Input::release_all() {
  down_.reset();
  for (Touch& touch : fingers_) touch.held = false;
}

void Input::begin_step() {
  held_ = down_ | went_down_;
  pressed_ = went_down_;
  went_down_.reset();

  for (int finger = 0; finger < kFingers; ++finger) {
    Touch& now = fingers_[finger];
    if (now.down()) press_virtual_keys(touches_[finger], now);
    touches_[finger] = now;
    now.pressed = false;
    now.released = false;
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
