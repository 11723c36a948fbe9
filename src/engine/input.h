#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <vector>

#include "engine/geometry.h"

namespace korvath {

// Keyboard codes. The keys on the screen press the same ones.
enum class Key : std::uint8_t {
  back = 8,
  dash_right = 16,
  dash_left = 32,
  left = 37,
  up = 38,
  right = 39,
  down = 40,
  stance = 67,
  jump_left = 79,
  jump_right = 80,
  charge = 88,
  attack = 90,

  debug_slow_motion = 17,
  debug_player_special_move = 65,
  debug_enemy_special_move = 68,
  debug_restart = 82,
  debug_toggle = 84,
};

// A finger during one step. A tap that fell between two steps is pressed and released, but not held.
struct Touch {
  Vec2 position;  // in the screen layer
  bool pressed = false;
  bool held = false;
  bool released = false;

  bool down() const { return held || pressed; }
};

// Collects events as they come and shows them to the game one step at a time.
class Input {
 public:
  static constexpr int kFingers = 10;

  void key_down(Key key);
  void key_up(Key key);
  // Puts a finger down, or moves it. Finger 0 is the first touch; those beyond the last are ignored.
  void touch_at(int finger, Vec2 position);
  void lift(int finger);
  // Lets go of every key and finger without its counting as a release: the window has lost the focus.
  void release_all();
  // The fingers that this step shows as held stay so, but lifting them will not count as a release.
  void ignore_coming_releases();

  // Makes the events since the last call the state of the step that begins. A step shows one touch of each
  // finger: if that was lifted and put down again, the new press waits for the next step.
  void begin_step();

  // A key that went down and up again between two steps is held for one.
  bool held(Key key) const { return held_[index(key)]; }
  bool pressed(Key key) const { return pressed_[index(key)]; }
  bool any_pressed() const { return pressed_.any(); }
  const Touch& first_touch() const { return touches_[0]; }

  // A virtual key holds its code while any finger is inside its rectangle of the screen layer.
  void add_virtual_key(const Rect& area, Key key) { virtual_keys_.push_back({area, key}); }
  void remove_virtual_key(Key key);
  void remove_virtual_keys() { virtual_keys_.clear(); }

 private:
  using Keys = std::bitset<256>;

  struct VirtualKey {
    Rect area;
    Key key;
  };

  // What a finger has done since the last step.
  struct Finger {
    std::vector<Touch> ended;  // oldest first
    Touch current;
    bool release_ignored = false;

    void end_touch(bool released);
    Touch next_touch();
  };

  static std::size_t index(Key key) { return static_cast<std::size_t>(key); }
  void press_virtual_keys(const Touch& before, const Touch& now);

  Keys down_;
  Keys went_down_;
  std::array<Finger, kFingers> fingers_;

  Keys held_;
  Keys pressed_;
  std::array<Touch, kFingers> touches_;

  std::vector<VirtualKey> virtual_keys_;
};

}  // namespace korvath
