/*
 * Lays out the page that waits for a connection: a panel with one large box, a caption, two
 * buttons without actions and an animation of three dots. The animation keeps its own timer and
 * radii, which step() changes and draw_on_screen() reads.
 */
#include <array>

#include "core/numbers.h"
#include "frontend/builders.h"
#include "frontend/widgets/panel.h"
#include "frontend/widgets/text_button.h"

namespace korvath {
namespace {

// Three dots that swell in turn.
class LoadingAnimation final : public Widget {
 public:
  LoadingAnimation() : Widget("obj_bluetooth_server_lobby_loading_animation", from_centre(0, 0)) {}

  void step() override {
    if (count_down(timer_)) {
      current_ = (current_ + 1) % kDots;
      timer_ = kTurn;
    }
    for (int dot = 0; dot < kDots; ++dot) {
      // At 1 a step, the way from 8 to 32 takes 24 steps. That is shorter than a turn of 30, so a
      // dot reaches full size before the next one takes over.
      radii_[dot] = scr_sfx_min_max(radii_[dot], dot == current_ ? kLargest : kSmallest, 1);
    }
  }

  void draw_on_screen(DrawList& list) const override {
    for (int dot = 0; dot < kDots; ++dot) {
      // Gives -80, 0 and 80, which is centred for three dots alone.
      const Vec2 centre = position + Vec2{(dot - 1) * kSpacing, 0};
      // The white circle goes first and is 1 larger, so it remains as a rim.
      list.circle(centre, radii_[dot] + 1, {.color = kWhite});
      list.circle(centre, radii_[dot], kPurplePair.second, {.color = kPurplePair.first});
    }
  }

 private:
  static constexpr int kDots = 3;
  static constexpr int kTurn = 30;
  static constexpr double kSmallest = 8;
  static constexpr double kLargest = 32;
  static constexpr double kSpacing = 80;

  // Needs a value per dot; one left out would start at 0.
  std::array<double, kDots> radii_{kSmallest, kSmallest, kSmallest};
  int current_ = 0;
  int timer_ = kTurn;
};

}  // namespace

void build_bluetooth_server_lobby(const ScreenContext& screen) {
  set_up_menu_room(screen);

  Panel& panel = add_header(screen, "obj_bluetooth_server_lobby_panel", Text::create_session_title);
  panel.add_box(Rect::between(from_centre(-560, -210), from_centre(560, 211)));
  panel.add_caption({screen.catalogue.font(kPanelFont), screen.language[Text::waiting_for_connection],
                     from_centre(0, 150), kPurplePair});

  screen.world.create<LoadingAnimation>();
  add_button(screen, {"obj_bluetooth_server_lobby_button_visibility", Text::visibility,
                      from_centre(-300, 300), kPurplePair});
  add_button(screen, {"obj_bluetooth_server_lobby_button_leave_session", Text::leave_session,
                      from_centre(300, 300), kPurplePair});
}

}  // namespace korvath
