#pragma once

#include <string_view>
#include <vector>

#include "frontend/widgets/look.h"
#include "frontend/widgets/widget.h"

namespace korvath {

// The part of a screen that never changes: black boxes, and captions over them.
class Panel final : public Widget {
 public:
  using Widget::Widget;

  void add_box(const Rect& area) { boxes_.push_back(area); }
  void add_caption(const Caption& caption) { captions_.push_back(caption); }
  // Asks for an interstitial, and shows it a second later if it is ready and the screen is still up.
  void advertise(Advertisements& advertisements);

  void on_alarm() override;
  void draw_on_screen(DrawList& list) const override;

 private:
  std::vector<Rect> boxes_;
  std::vector<Caption> captions_;
  Advertisements* advertisements_ = nullptr;
};

// A panel that begins with large letters, above a column of buttons.
Panel& add_title(const ScreenContext& screen, std::string_view name, std::string_view words);

// A panel that begins with a bar across the top of the screen. The bar may reach beyond both edges.
Panel& add_header(const ScreenContext& screen, std::string_view name, Text words, double overhang = 0);

// Below a header there is room for this many rows.
inline constexpr int kPanelRows = 5;

// `left` and `right` count from the middle of the screen.
constexpr Rect row_box(int row, double left, double right) {
  const Vec2 corner = from_centre(left, -210 + 80 * row);
  return {corner.x, corner.y, right - left, 64};
}

constexpr Vec2 row_centre(int row) {
  return row_box(row, 0, 0).centre();
}

}  // namespace korvath
