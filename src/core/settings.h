#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "engine/devices.h"

namespace korvath {

// Every number is finite, but one edited into the file by hand may lie outside its range: limit it wherever
// it becomes a frame, a gain, an opacity or an integer.
struct Settings {
  std::string language = "English";

  double vkey_button_visible = 1;
  double vkey_button_size = 8;
  double vkey_button_sprite_size = 128;
  double vkey_button_spacing = 5;
  double vkey_button_transparency = 0.35;
  double vkey_button_vibrate_on_touch = 0;
  double vkey_digital_cross_x = 16;
  double vkey_digital_cross_y = 240;
  double vkey_x_button_x = 1136;
  double vkey_x_button_y = 227;
  double vkey_z_button_x = 1003;
  double vkey_z_button_y = 360;

  double sound = 1;
  double sfx_volume = 75;
  double voice_volume = 75;
  double ambient_volume = 75;
};

// A switch is on at 1, and at no other value.
bool is_on(double setting);

using Setting = double Settings::*;

struct SettingKey {
  Setting setting;
  const char* name;
  const char* section;
  const char* key;
};

std::span<const SettingKey> setting_keys();

// Carries settings to and from the file. It is never held open.
class SettingsFile {
 public:
  static constexpr std::string_view kName = "KF_Revael.ini";

  SettingsFile(Settings& settings, Storage& storage, System& system)
      : settings_(settings), storage_(storage), system_(system) {}

  // A setting that the file lacks, or holds no number for, keeps its value.
  void read_all();
  void read(std::initializer_list<Setting> settings);

  // Stores the present values, unless the file already holds every one of them.
  void write(std::initializer_list<Setting> settings);

 private:
  bool store_unsaved();

  Settings& settings_;
  Storage& storage_;
  System& system_;
  std::vector<Setting> unsaved_;  // newer than the file, which could not be written
  bool warned_ = false;
};

}  // namespace korvath
