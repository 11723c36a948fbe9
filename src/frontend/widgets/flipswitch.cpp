/*
 * Shows an on/off setting as a sliding switch and flips it at a press. The switch works on the
 * shared settings through a reference, so a flip changes the setting at once and is then written
 * to the file. Callers go through add_flipswitch, which creates the widget in the current world.
 */
#include "frontend/widgets/flipswitch.h"

#include "frontend/widgets/panel.h"
#include "frontend/widgets/settings_page.h"

namespace korvath {
namespace {

constexpr Color kOnColor = kBluePair.first;
constexpr Color kOffColor{164, 26, 26};
constexpr double kWidth = 60;
constexpr double kHeight = 32;
constexpr double kKnobTravel = 15;  // to either side

class Flipswitch final : public Widget {
 public:
  Flipswitch(const ScreenContext& screen, const FlipswitchPlan& plan)
      : Widget(plan.name, row_centre(plan.row)),
        touch_(screen.world.input().first_touch()),
        language_(screen.language),
        font_(screen.catalogue.font(kPanelFont)),
        file_(screen.settings_file),
        value_(screen.settings.*plan.setting),
        plan_(plan) {
    // Read before the state is worked out: value_ refers to the setting itself, so the next line
    // sees what was read.
    file_.read({plan.setting});
    obj_gui_flipswitch_state_ = is_on(value_);
  }

  void step() override {
    obj_gui_flipswitch_state_ = is_on(value_);
    if (touch_.pressed && is_inside(touch_.position, centred_on(position, kWidth, kHeight - 2))) {
      // Just 0 turns into 1; any other stored number goes to 0.
      value_ = equals(value_, 0) ? 1 : 0;
      file_.write({plan_.setting});
    }
  }

  void draw_on_screen(DrawList& list) const override {
    // When on, the knob's centre is 15 to the right. Being 32 wide, it ends at 15 + 16 = 31, one
    // past the track's edge at 30.
    const Vec2 knob = position + Vec2{is_on(value_) ? kKnobTravel : -kKnobTravel, 0};
    list.rectangle(centred_on(position, kWidth, kHeight), {.color = kWhite});
    // Smaller by 2 each way, which leaves a white border one unit wide.
    list.rectangle(centred_on(position, kWidth - 2, kHeight - 2),
                   {.color = obj_gui_flipswitch_state_ ? kOnColor : kOffColor});
    list.rectangle(centred_on(knob, kHeight, kHeight), {.color = kWhite});
    draw_setting_value(list, font_, plan_.row, language_[obj_gui_flipswitch_state_ ? plan_.on : plan_.off]);
  }

 private:
  const Touch& touch_;
  const Language& language_;
  const Font& font_;
  SettingsFile& file_;
  double& value_;
  // A copy, because the caller's plan may be a temporary.
  FlipswitchPlan plan_;
  bool obj_gui_flipswitch_state_ = false;  // the colour and the word follow the knob a step later
};

}  // namespace

void add_flipswitch(const ScreenContext& screen, const FlipswitchPlan& plan) {
  screen.world.create<Flipswitch>(screen, plan);
}

}  // namespace korvath
