#pragma once

#include <string>
#include <string_view>

#include "engine/instance.h"
#include "engine/real.h"

namespace korvath {

// One type of widget serves many objects, so each is given its name. Widgets are placed, touched and drawn on
// the screen layer, later ones over earlier ones, and only the first touch acts on them.
class Widget : public Instance {
 public:
  explicit Widget(std::string_view name, Vec2 at = {}) : Instance(at), name_(name) {}

  std::string object_name() const final { return std::string(name_); }

 private:
  std::string_view name_;
};

constexpr Vec2 from_centre(double x, double y) {
  return kScreenLayer.centre() + Vec2{x, y};
}

constexpr Rect centred_on(Vec2 centre, double width, double height) {
  return {centre.x - width / 2, centre.y - height / 2, width, height};
}

// A touch on the very edge of a widget misses it.
constexpr bool is_inside(Vec2 point, const Rect& box) {
  return is_above(point.x, box.x) && is_below(point.x, box.right()) && is_above(point.y, box.y) &&
         is_below(point.y, box.bottom());
}

}  // namespace korvath
