/*
 * Lays out the rows of a settings screen, draws the value of a row and puts settings back to their
 * defaults. The row number ties these together: the order of the labels decides it, and a value
 * lands in the right box only if its caller passes the same number.
 */
#include "frontend/widgets/settings_page.h"

#include "frontend/widgets/panel.h"

namespace korvath {
namespace {

constexpr double kHalfRowWidth = 560;
// From the centre of a row.
constexpr Vec2 kLabelPlace = Vec2{-544, 0} + kLabelDrop;
constexpr Vec2 kValuePlace{440, 6};

}  // namespace

void add_settings_panel(const ScreenContext& screen, std::string_view name, Text header,
                        std::initializer_list<Text> labels) {
  Panel& panel = add_header(screen, name, header);
  for (int row = 0; const Text label : labels) {
    panel.add_box(row_box(row, -kHalfRowWidth, kHalfRowWidth));
    panel.add_caption({screen.catalogue.font(kPanelFont), screen.language[label],
                       row_centre(row) + kLabelPlace, kBluePair, Align::start});
    ++row;
  }
}

void draw_setting_value(DrawList& list, const Font& font, int row, std::string_view value) {
  scr_draw_text_outline(list, {font, value, kBluePair}, row_centre(row) + kValuePlace,
                        {.vertical = Align::centre});
}

void restore_defaults(Settings& settings, SettingsFile& file, std::initializer_list<Setting> which) {
  // A fresh object supplies the defaults, so settings that are not listed keep what the player
  // chose.
  const Settings defaults;
  for (const Setting setting : which) settings.*setting = defaults.*setting;
  file.write(which);
}

}  // namespace korvath
