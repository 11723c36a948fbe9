#pragma once

#include <initializer_list>
#include <string_view>

#include "frontend/widgets/look.h"

// A settings screen has a row for each setting: a label, a switch or slider, and its value in words.

namespace korvath {

void add_settings_panel(const ScreenContext& screen, std::string_view name, Text header,
                        std::initializer_list<Text> labels);

void draw_setting_value(DrawList& list, const Font& font, int row, std::string_view value);

// Gives some settings the values of a first start, in the file too.
void restore_defaults(Settings& settings, SettingsFile& file, std::initializer_list<Setting> which);

}  // namespace korvath
