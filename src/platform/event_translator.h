#pragma once

#include <array>
#include <bitset>
#include <optional>

#include <SDL_events.h>

#include "engine/input.h"
#include "platform/bitmap.h"

namespace korvath {

// Turns SDL's events into the game's keys and touches.
class EventTranslator {
 public:
  explicit EventTranslator(Input& input) : input_(input) {}

  void translate(const SDL_Event& event, Size window);

 private:
  // A finger or the left mouse button. From going down to being lifted it keeps the lowest number that was
  // free, so whichever comes first is the first touch.
  struct Contact {
    SDL_TouchID device = 0;
    SDL_FingerID finger = 0;

    bool operator==(const Contact&) const = default;
  };
  static constexpr Contact kMouse{SDL_MOUSE_TOUCHID, 0};

  void on_key(const SDL_KeyboardEvent& event);
  void on_mouse_button(const SDL_MouseButtonEvent& event, Size window);
  void on_finger(const SDL_TouchFingerEvent& event, Size window);
  void on_focus_lost();

  std::optional<int> number_of(const std::optional<Contact>& contact) const;
  void put_down(const Contact& contact);
  void move(const Contact& contact, Vec2 in_window, Size window);
  void lift(const Contact& contact);

  Input& input_;
  std::bitset<SDL_NUM_SCANCODES> keys_down_;
  std::array<std::optional<Contact>, Input::kFingers> contacts_;
};

}  // namespace korvath
