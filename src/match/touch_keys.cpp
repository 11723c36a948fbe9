/*
 * Lays out the steering keys from the settings, and gives the same rectangles to the input and to
 * the drawing. A key's place is its group's corner plus its row and column in a grid of square
 * cells. The constructor reads the settings file and looks up the sprites; add_to() and draw()
 * then work from the settings as they stand at the call.
 */
#include "match/touch_keys.h"

#include <algorithm>

#include "engine/real.h"

namespace korvath {
namespace {

struct TouchKey {
  Key key;
  const char* sprite;
  KeyGroup group;
  int row = 0;
  int column = 0;

  Rect area(const Settings& settings) const {
    const double side = settings.vkey_button_sprite_size;
    // With a side of 64 and a spacing of 10 the pitch is 74, so the right key, in row 1 and column
    // 2, lies 148 to the right of its group's corner and 74 below it.
    const double pitch = side + settings.vkey_button_spacing;
    return {settings.*group.x + column * pitch, settings.*group.y + row * pitch, side, side};
  }
};

// Where they overlap, later ones lie on top.
constexpr TouchKey kKeys[] = {
    {Key::left, "spr_vkey_left_button", kDigitalCross, 1, 0},
    {Key::right, "spr_vkey_right_button", kDigitalCross, 1, 2},
    {Key::up, "spr_vkey_up_button", kDigitalCross, 0, 1},
    {Key::down, "spr_vkey_down_button", kDigitalCross, 2, 1},
    {Key::jump_left, "spr_vkey_left_air_button", kDigitalCross, 0, 0},
    {Key::jump_right, "spr_vkey_right_air_button", kDigitalCross, 0, 2},
    {Key::dash_left, "spr_vkey_left_dash_button", kDigitalCross, 2, 0},
    {Key::dash_right, "spr_vkey_right_dash_button", kDigitalCross, 2, 2},
    {Key::stance, "spr_vkey_x_button", kXButton},
    {Key::charge, "spr_vkey_y_button", kDigitalCross, 1, 1},
    {Key::attack, "spr_vkey_z_button", kZButton},
};

constexpr int kSmallestKeySide = 64;
constexpr int kKeySidePerSize = 8;

}  // namespace

Rect KeyGroup::area(const Settings& settings) const {
  // There is one gap fewer than there are keys: three keys of 64 with a spacing of 10 make 3 * 64
  // + 2 * 10 = 212.
  const double side =
      keys_across * settings.vkey_button_sprite_size + (keys_across - 1) * settings.vkey_button_spacing;
  return {settings.*x, settings.*y, side, side};
}

void fit_key_side(Settings& settings) {
  for (int size = 0; size <= kLargestKeySize; ++size) {
    if (equals(settings.vkey_button_size, size)) {
      // Size 0 gives 64, size 3 gives 88 and size 8 gives 128.
      settings.vkey_button_sprite_size = kSmallestKeySide + kKeySidePerSize * size;
    }
  }
}

TouchKeys::TouchKeys(const Catalogue& catalogue, Settings& settings, SettingsFile& file)
    : settings_(settings) {
  file.read({&Settings::vkey_button_visible, &Settings::vkey_button_size, &Settings::vkey_button_spacing,
             &Settings::vkey_button_sprite_size, &Settings::vkey_button_transparency, kDigitalCross.x,
             kDigitalCross.y, kXButton.x, kXButton.y, kZButton.x, kZButton.y});
  // Must follow the read, so that a size on one of the steps overrides the side that came from the
  // file.
  fit_key_side(settings);
  // The sprites stand in the order of kKeys, since draw() pairs the two by index.
  for (const TouchKey& key : kKeys) sprites_.push_back(&catalogue.sprite(key.sprite));
}

void TouchKeys::add_to(Input& input) const {
  for (const TouchKey& key : kKeys) input.add_virtual_key(key.area(settings_), key.key);
}

void TouchKeys::draw(DrawList& list) const {
  // The size setting also picks the sprite's frame, clamped so that it stays between 0 and 8.
  const double frame = std::clamp<double>(settings_.vkey_button_size, 0, kLargestKeySize);
  for (std::size_t i = 0; i < sprites_.size(); ++i) {
    list.sprite(*sprites_[i], frame, kKeys[i].area(settings_).corner(),
                {.alpha = settings_.vkey_button_transparency});
  }
}

}  // namespace korvath
