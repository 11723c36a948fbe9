#pragma once

#include <vector>

#include "core/settings.h"
#include "engine/draw_list.h"
#include "engine/input.h"

namespace korvath {

inline constexpr int kLargestKeySize = 8;

// A square of keys that the player moves as one.
struct KeyGroup {
  Setting x;
  Setting y;
  int keys_across;

  Rect area(const Settings& settings) const;
};

inline constexpr KeyGroup kDigitalCross{&Settings::vkey_digital_cross_x, &Settings::vkey_digital_cross_y, 3};
inline constexpr KeyGroup kXButton{&Settings::vkey_x_button_x, &Settings::vkey_x_button_y, 1};
inline constexpr KeyGroup kZButton{&Settings::vkey_z_button_x, &Settings::vkey_z_button_y, 1};

// Makes the side of a key follow the size setting. A size that is none of the steps leaves it as it is.
void fit_key_side(Settings& settings);

// The eleven keys that steer the player's fighter, where the settings put them on the screen layer.
class TouchKeys {
 public:
  // Reads the layout from the file again.
  TouchKeys(const Catalogue& catalogue, Settings& settings, SettingsFile& file);

  bool visible() const { return is_on(settings_.vkey_button_visible); }
  void add_to(Input& input) const;
  void draw(DrawList& list) const;

 private:
  const Settings& settings_;
  std::vector<const Sprite*> sprites_;
};

}  // namespace korvath
