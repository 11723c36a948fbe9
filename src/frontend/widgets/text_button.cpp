/*
 * Makes a button whose box is measured from its label, and which acts on a touch or on a shortcut
 * key. Its condition decides both whether it acts and which colours it rests in.
 */
#include "frontend/widgets/text_button.h"

#include <utility>

#include "frontend/widgets/widget.h"

namespace korvath {
namespace {

constexpr Vec2 kPadding{32, 16};

class TextButton final : public Widget {
 public:
  // The order matters: the base reads the plan before it is moved into plan_, the caption's
  // colours need the condition in plan_, and the box measures the finished caption.
  TextButton(const ScreenContext& screen, TextButtonPlan plan)
      : Widget(plan.name, plan.position),
        input_(screen.world.input()),
        plan_(std::move(plan)),
        obj_gui_text_{screen.catalogue.font(kButtonFont), screen.language[plan_.label], position + kLabelDrop,
                      resting_colors()},
        box_(centred_on(position, obj_gui_text_.font.width(obj_gui_text_.text) + kPadding.x,
                        obj_gui_text_.font.line_height + kPadding.y)) {}

  void step() override {
    // Without an action the colours stay as they were chosen at construction, even if the
    // condition changes later.
    if (!plan_.action) return;
    const Touch& touch = input_.first_touch();
    const bool touched = is_inside(touch.position, box_);
    const bool shortcut = plan_.shortcut && input_.pressed(*plan_.shortcut);
    if (enabled()) {
      // A touch that slides in from outside does not turn the label orange, yet it acts when it
      // ends here.
      if (touched && touch.pressed) obj_gui_text_.colors = kOrangePair;
      // One test for both, so a touch and a shortcut in the same step run the action once.
      if ((touched && touch.released) || shortcut) plan_.action();
    }
    // After the action, which may have changed the condition.
    if (!touch.held) obj_gui_text_.colors = resting_colors();
  }

  void draw_on_screen(DrawList& list) const override {
    draw_box(list, box_);
    obj_gui_text_.draw(list);
  }

 private:
  bool enabled() const { return !plan_.condition || plan_.condition(); }
  ColorPair resting_colors() const { return enabled() ? plan_.scheme : kGreyPair; }

  const Input& input_;
  TextButtonPlan plan_;
  Caption obj_gui_text_;
  Rect box_;
};

}  // namespace

void add_button(const ScreenContext& screen, TextButtonPlan plan) {
  screen.world.create<TextButton>(screen, std::move(plan));
}

}  // namespace korvath
