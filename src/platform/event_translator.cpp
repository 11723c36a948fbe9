/*
 * Sorts SDL events by kind and passes them on to the game's input as keys and numbered touches.
 * Keys go through a table of positions, and the mouse and fingers share one set of contact slots
 * whose index is the touch number. The state kept here, keys_down_ and contacts_, has to match
 * what the input has been told, so losing the focus clears both together with the input.
 */
#include "platform/event_translator.h"

#include <algorithm>

#include "platform/letterbox.h"

namespace korvath {
namespace {

struct Binding {
  SDL_Scancode position;
  Key key;
};

// By position, so that the keys lie under the same fingers in every keyboard layout.
constexpr Binding kBindings[] = {
    {SDL_SCANCODE_LEFT, Key::left},
    {SDL_SCANCODE_RIGHT, Key::right},
    {SDL_SCANCODE_UP, Key::up},
    {SDL_SCANCODE_DOWN, Key::down},
    {SDL_SCANCODE_O, Key::jump_left},
    {SDL_SCANCODE_P, Key::jump_right},
    {SDL_SCANCODE_SPACE, Key::dash_left},
    {SDL_SCANCODE_LSHIFT, Key::dash_right},
    {SDL_SCANCODE_RSHIFT, Key::dash_right},
    {SDL_SCANCODE_Z, Key::attack},
    {SDL_SCANCODE_X, Key::charge},
    {SDL_SCANCODE_C, Key::stance},
    {SDL_SCANCODE_BACKSPACE, Key::back},
    {SDL_SCANCODE_ESCAPE, Key::back},
    {SDL_SCANCODE_AC_BACK, Key::back},
    {SDL_SCANCODE_T, Key::debug_toggle},
    {SDL_SCANCODE_R, Key::debug_restart},
    {SDL_SCANCODE_A, Key::debug_player_special_move},
    {SDL_SCANCODE_D, Key::debug_enemy_special_move},
    {SDL_SCANCODE_LCTRL, Key::debug_slow_motion},
    {SDL_SCANCODE_RCTRL, Key::debug_slow_motion},
};

}  // namespace

void EventTranslator::translate(const SDL_Event& event, Size window) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      on_key(event.key);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      on_mouse_button(event.button, window);
      break;
    case SDL_MOUSEMOTION:
      move(kMouse, {1.0 * event.motion.x, 1.0 * event.motion.y}, window);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      on_finger(event.tfinger, window);
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) on_focus_lost();
      break;
    default:
      break;
  }
}

void EventTranslator::on_key(const SDL_KeyboardEvent& event) {
  const auto* const binding = std::ranges::find(kBindings, event.keysym.scancode, &Binding::position);
  // Unbound keys are dropped, and so are the repeats that SDL sends while a key is held.
  if (binding == std::end(kBindings) || event.repeat != 0) return;
  // Has to be noted before the check below, which looks at the state after this event.
  keys_down_[binding->position] = event.type == SDL_KEYDOWN;

  // Some codes have several keys, and stay down until the last of them goes up.
  const bool down = std::ranges::any_of(kBindings, [&](const Binding& other) {
    return other.key == binding->key && keys_down_[other.position];
  });
  // With both shift keys held, letting go of the left one still finds the right one down, so
  // dash_right is not released.
  if (down) {
    input_.key_down(binding->key);
  } else {
    input_.key_up(binding->key);
  }
}

void EventTranslator::on_mouse_button(const SDL_MouseButtonEvent& event, Size window) {
  if (event.button != SDL_BUTTON_LEFT) return;
  // Going down comes before the move, because move() ignores a contact without a number. Lifting
  // comes last, so that the final position still arrives.
  if (event.type == SDL_MOUSEBUTTONDOWN) put_down(kMouse);
  move(kMouse, {1.0 * event.x, 1.0 * event.y}, window);
  if (event.type == SDL_MOUSEBUTTONUP) lift(kMouse);
}

void EventTranslator::on_finger(const SDL_TouchFingerEvent& event, Size window) {
  const Contact finger{event.touchId, event.fingerId};
  if (event.type == SDL_FINGERDOWN) put_down(finger);
  // SDL gives fingers as fractions of the window: 0.5 across a width of 1280 becomes 640, the same
  // units as the mouse.
  move(finger, {double{event.x} * window.width, double{event.y} * window.height}, window);
  if (event.type == SDL_FINGERUP) lift(finger);
}

void EventTranslator::on_focus_lost() {
  keys_down_.reset();
  // A finger still on the glass loses its number here, and its movements are ignored until it goes
  // down again.
  contacts_.fill(std::nullopt);
  input_.release_all();
}

std::optional<int> EventTranslator::number_of(const std::optional<Contact>& contact) const {
  // Searching for an empty contact finds the lowest free slot, which is how put_down() picks a
  // number.
  const auto* const found = std::ranges::find(contacts_, contact);
  if (found == contacts_.end()) return std::nullopt;
  return static_cast<int>(found - contacts_.begin());
}

void EventTranslator::put_down(const Contact& contact) {
  const std::optional<int> free = number_of(std::nullopt);
  // With every slot taken the contact is ignored until it is lifted and put down again. One that
  // already has a number keeps it, so it cannot fill two slots.
  if (free && !number_of(contact)) contacts_[*free] = contact;
}

void EventTranslator::move(const Contact& contact, Vec2 in_window, Size window) {
  // Mouse movement with the button up ends here, since only a contact that is down has a number.
  if (const std::optional<int> number = number_of(contact)) {
    input_.touch_at(*number, Letterbox::within(window).to_screen_layer(in_window));
  }
}

void EventTranslator::lift(const Contact& contact) {
  if (const std::optional<int> number = number_of(contact)) {
    input_.lift(*number);
    // Freed only after the input has heard of the lift, so the next contact can take over the
    // number.
    contacts_[*number].reset();
  }
}

}  // namespace korvath
