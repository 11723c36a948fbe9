#pragma once

#include <array>
#include <cmath>

#include "engine/geometry.h"

namespace korvath {

// Takes the area that fills the screen to the pixels of the canvas.
class Projection {
 public:
  explicit Projection(const Rect& area = kScreenLayer)
      : area_(area), zoom_{kScreenLayer.width / area.width, kScreenLayer.height / area.height} {}

  const Rect& area() const { return area_; }
  double pixels_per_unit() const { return std::abs(zoom_.x); }
  Vec2 to_pixels(Vec2 point) const { return offset_to_pixels(point - area_.corner()); }
  Vec2 offset_to_pixels(Vec2 offset) const { return {offset.x * zoom_.x, offset.y * zoom_.y}; }

 private:
  Rect area_;
  Vec2 zoom_;
};

// Tiles that lie halfway between two pixels must all go the same way, whatever their sums' rounding errors.
inline Vec2 nearest_pixel_corner(Vec2 point) {
  constexpr double kJustOverHalf = 0.5001;
  return {std::floor(point.x + kJustOverHalf), std::floor(point.y + kJustOverHalf)};
}

// Clockwise from the top left, like the colours of a text.
constexpr std::array<Vec2, 4> corners_of(const Rect& area) {
  return {{area.corner(), {area.right(), area.y}, {area.right(), area.bottom()}, {area.x, area.bottom()}}};
}

}  // namespace korvath
