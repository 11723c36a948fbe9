/*
 * Turns the drag of a knob along a track into a whole number and keeps that in a setting. In each
 * step the knob first goes where the setting says, then a drag may move it and change the setting,
 * and dependents are updated last, so they see the new value.
 */
#include "frontend/widgets/slider.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "frontend/widgets/panel.h"
#include "frontend/widgets/settings_page.h"

namespace korvath {
namespace {

constexpr double kTrackLength = 250;
constexpr double kTrackWidth = 2;
constexpr double kKnobSide = 30;
// Measured from the knob's centre, well past its drawn half side of 15, so a near miss still takes
// hold.
constexpr double kKnobReach = 32;

// Its position is the left end of the track.
class Slider final : public Widget {
 public:
  Slider(const ScreenContext& screen, const SliderPlan& plan)
      : Widget(plan.name, row_centre(plan.row) - Vec2{kTrackLength / 2, 0}),
        touch_(screen.world.input().first_touch()),
        font_(screen.catalogue.font(kPanelFont)),
        settings_(screen.settings),
        file_(screen.settings_file),
        plan_(plan) {
    rest_knob();
  }

  void step() override {
    // The setting may have changed elsewhere, as through restore_defaults, so the knob follows it
    // before a touch is tested against it.
    rest_knob();
    if (obj_gui_slider_drag_) {
      drag();
    } else {
      // A tap that is already over starts no drag, which the next touch would inherit.
      obj_gui_slider_drag_ = touch_.pressed && touch_.held && touch_is_on_knob();
    }
    if (plan_.update_dependents) plan_.update_dependents(settings_);
  }

  void draw_on_screen(DrawList& list) const override {
    list.line(position, position + Vec2{kTrackLength, 0}, kTrackWidth, {.color = kBluePair.first});
    list.rectangle(centred_on(knob(), kKnobSide, kKnobSide), {.color = kWhite});
    // A stored fraction need not be a whole percent: with 100 options, 0.333 is shown as 33%.
    const double shown = plan_.unit == SliderUnit::fraction ? std::round(value()) : value();
    draw_setting_value(list, font_, plan_.row,
                       fmt::format("{:g}{}", shown, plan_.unit == SliderUnit::number ? "" : "%"));
  }

 private:
  double steps_per_unit() const {
    return plan_.unit == SliderUnit::fraction ? plan_.obj_gui_slider_options : 1;
  }
  double value() const { return settings_.*plan_.setting * steps_per_unit(); }
  Vec2 knob() const { return position + Vec2{obj_gui_slider_value_x_, 0}; }
  void rest_knob() {
    // With 10 options, a value of 3 rests at 75 of the 250.
    obj_gui_slider_value_x_ = std::round(value() * kTrackLength / plan_.obj_gui_slider_options);
  }

  bool touch_is_on_knob() const {
    const Vec2 gap = touch_.position - knob();
    return is_below(std::hypot(gap.x, gap.y), kKnobReach);
  }

  void drag() {
    // The knob itself follows the touch without steps, and the setting takes the nearest number.
    // With 10 options, a touch 80 along the track gives 3.2, which is kept as 3; after the release
    // the knob rests at 75.
    obj_gui_slider_value_x_ = std::clamp(touch_.position.x - position.x, 0.0, kTrackLength);
    settings_.*plan_.setting =
        std::round(obj_gui_slider_value_x_ * plan_.obj_gui_slider_options / kTrackLength) / steps_per_unit();
    // Tested after the move, so the place where the touch ends still counts, and the file is
    // written once for a whole drag.
    if (!touch_.held) {
      obj_gui_slider_drag_ = false;
      file_.write({plan_.setting});
    }
  }

  const Touch& touch_;
  const Font& font_;
  Settings& settings_;
  SettingsFile& file_;
  SliderPlan plan_;
  double obj_gui_slider_value_x_ = 0;  // of the knob, along the track
  bool obj_gui_slider_drag_ = false;
};

}  // namespace

void add_slider(const ScreenContext& screen, const SliderPlan& plan) {
  screen.world.create<Slider>(screen, plan);
}

}  // namespace korvath
