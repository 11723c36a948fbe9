/*
 * Builds the parts of a screen that stay as they are and draws them, all boxes before all
 * captions, so that no box covers a caption of the same panel. The two add functions return the
 * new panel, so that the caller can put more on it.
 */
#include "frontend/widgets/panel.h"

namespace korvath {
namespace {

constexpr int kInterstitialDelay = 60;
constexpr Vec2 kTitlePlace = from_centre(0, -150);
constexpr Vec2 kHeaderPlace = from_centre(0, -300);
constexpr double kHeaderHeight = 64;

}  // namespace

void Panel::advertise(Advertisements& advertisements) {
  // Set before the alarm, because on_alarm follows this pointer without a test for null.
  advertisements_ = &advertisements;
  advertisements.request_interstitial();
  set_alarm(kInterstitialDelay);
}

void Panel::on_alarm() {
  if (advertisements_->interstitial_ready()) advertisements_->show_interstitial();
}

void Panel::draw_on_screen(DrawList& list) const {
  for (const Rect& box : boxes_) draw_box(list, box);
  for (const Caption& caption : captions_) caption.draw(list);
}

Panel& add_title(const ScreenContext& screen, std::string_view name, std::string_view words) {
  auto& panel = screen.world.create<Panel>(name, kTitlePlace);
  panel.add_caption({.font = screen.catalogue.font(kTitleFont),
                     .text = words,
                     .position = kTitlePlace,
                     .colors = kGreenPair,
                     .outline_width = 3});
  return panel;
}

Panel& add_header(const ScreenContext& screen, std::string_view name, Text words, double overhang) {
  auto& panel = screen.world.create<Panel>(name, kHeaderPlace);
  // With an overhang of 10 the bar is 20 wider than the screen layer, and so reaches 10 past each
  // side.
  panel.add_box(centred_on(kHeaderPlace, kScreenLayer.width + 2 * overhang, kHeaderHeight));
  panel.add_caption(
      {screen.catalogue.font(kPanelFont), screen.language[words], kHeaderPlace + kLabelDrop, kGreenPair});
  return panel;
}

}  // namespace korvath
