#pragma once

#include "platform/render/renderer.h"
#include "platform/window.h"

namespace korvath {

// The real renderer without a display, for tools and tests.
struct OffscreenDisplay {
  explicit OffscreenDisplay(const Catalogue& catalogue, Size size = kCanvasSize)
      : window(Window::Place::offscreen, size), renderer(catalogue) {}

  Bitmap render(const DrawList& list) {
    renderer.draw(list, window.size_in_pixels());
    return window.screenshot();
  }

  Window window;
  Renderer renderer;
};

}  // namespace korvath
