#pragma once

#include <algorithm>
#include <cmath>

#include "engine/geometry.h"
#include "platform/bitmap.h"

namespace korvath {

// Every frame is drawn at this size, whatever the window's.
inline constexpr Size kCanvasSize{static_cast<int>(kScreenLayer.width),
                                  static_cast<int>(kScreenLayer.height)};

// The largest part of a window that has the shape of the screen layer, in its middle.
struct Letterbox {
  static Letterbox within(Size window) {
    const double zoom = std::min(window.width / kScreenLayer.width, window.height / kScreenLayer.height);
    const auto zoomed = [&](int length) { return std::max(static_cast<int>(std::lround(length * zoom)), 1); };
    const Size size{zoomed(kCanvasSize.width), zoomed(kCanvasSize.height)};
    return {(window.width - size.width) / 2, (window.height - size.height) / 2, size};
  }

  // A point on the black bars lies outside the layer.
  Vec2 to_screen_layer(Vec2 in_window) const {
    return {(in_window.x - left) * kScreenLayer.width / size.width,
            (in_window.y - top) * kScreenLayer.height / size.height};
  }

  int left = 0;
  int top = 0;
  Size size;
};

}  // namespace korvath
