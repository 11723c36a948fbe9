#pragma once

#include <cstdint>
#include <memory>

#include <SDL_video.h>

#include "engine/catalogue.h"
#include "platform/bitmap.h"
#include "platform/letterbox.h"

namespace korvath {

// A window whose OpenGL ES 2 context is current for as long as it lives. There is one at a time.
class Window {
 public:
  enum class Place : std::uint8_t { desktop, offscreen };

  // Throws a DeviceError if there is no usable display.
  explicit Window(Place place, Size size = kCanvasSize);

  // In the units of mouse events, which a dense display divides into several pixels.
  Size size() const;
  Size size_in_pixels() const;

  void set_icon(const Page& page, const Frame& frame);
  // What has been drawn since the last present().
  Bitmap screenshot() const;
  void present();

 private:
  struct Video {
    explicit Video(Place place);
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
  };

  Video video_;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_;
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_;
};

}  // namespace korvath
