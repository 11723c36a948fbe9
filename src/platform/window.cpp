#include "platform/window.h"

#include <algorithm>

#include <GLES2/gl2.h>
#include <SDL.h>
#include <fmt/core.h>

#include "platform/device_error.h"

namespace korvath {
namespace {

constexpr const char* kTitle = "Korvath Feud: Revael";

[[noreturn]] void fail(const char* problem) {
  throw DeviceError(fmt::format("{}: {}", problem, SDL_GetError()));
}

void choose_video_driver(Window::Place place) {
  if (place == Window::Place::offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    return;
  }
#ifdef __LINUX__
  // Left to itself, SDL falls back on a driver that shows nothing. SDL_VIDEODRIVER still has the last word.
  const bool wayland_is_possible = SDL_getenv("XDG_RUNTIME_DIR") != nullptr;
  SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland_is_possible ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
#endif
}

SDL_Window* open_window(Size size) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_Window* window =
      SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) fail("cannot open a window");
  return window;
}

}  // namespace

Window::Video::Video(Place place) {
  choose_video_driver(place);
  // Mouse and fingers are read as what they are; neither is to pose as the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Only the game turns an interrupt into a request to quit; a tool just ends.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, place == Place::offscreen ? "1" : "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("no usable display");
  SDL_StopTextInput();  // or an input method would swallow the letter keys
}

Window::Video::~Video() {
  SDL_Quit();
}

Window::Window(Place place, Size size)
    : video_(place),
      window_(open_window(size), SDL_DestroyWindow),
      context_(SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext) {
  if (!context_) fail("the display has no OpenGL ES 2");
  // Below half its size, scaling the canvas would skip pixels.
  SDL_SetWindowMinimumSize(window_.get(), kCanvasSize.width / 2, kCanvasSize.height / 2);
  SDL_GL_SetSwapInterval(1);  // may be refused: the step clock sets the pace either way
}

Size Window::size() const {
  Size size;
  SDL_GetWindowSize(window_.get(), &size.width, &size.height);
  return size;
}

Size Window::size_in_pixels() const {
  Size size;
  SDL_GL_GetDrawableSize(window_.get(), &size.width, &size.height);
  return size;
}

void Window::set_icon(const Page& page, const Frame& frame) {
  Bitmap bitmap = read_page(page);
  const int pitch = bitmap.size.width * static_cast<int>(sizeof(Rgba));
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> icon(
      SDL_CreateRGBSurfaceWithFormatFrom(&bitmap.at(frame.x, frame.y), frame.width, frame.height, 32, pitch,
                                         SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  SDL_SetWindowIcon(window_.get(), icon.get());
}

Bitmap Window::screenshot() const {
  Bitmap bitmap(size_in_pixels());
  const auto [width, height] = bitmap.size;
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  // OpenGL begins with the bottom row.
  for (int y = 0; y < height / 2; ++y) {
    std::swap_ranges(&bitmap.at(0, y), &bitmap.at(0, y) + width, &bitmap.at(0, height - 1 - y));
  }
  for (Rgba& pixel : bitmap.pixels) pixel.alpha = 255;
  return bitmap;
}

void Window::present() {
  SDL_GL_SwapWindow(window_.get());
}

}  // namespace korvath
