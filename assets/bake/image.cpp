/*
 * Holds pictures as plain rows of texels and lends that memory to Cairo, so what a Canvas paints
 * lands in its Image with no copying back. ink() finds the painted part, and cropped() copies a
 * part out.
 */
#include "bake/image.h"

#include <algorithm>
#include <stdexcept>

namespace bake {

// The vector fills itself with zeros, so a new image is wholly clear.
Image::Image(int width, int height)
    : width_(width), height_(height), texels_(static_cast<std::size_t>(width) * height) {}

TexelRect Image::ink() const {
  // The bounds start inside out, so right stays at -1 only if no texel is painted.
  int left = width_;
  int top = height_;
  int right = -1;
  int bottom = -1;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (at(x, y) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = y;
    }
  }
  if (right < 0) return {};
  return {left, top, right - left + 1, bottom - top + 1};
}

// The rectangle must lie inside the image; nothing here checks it.
Image Image::cropped(const TexelRect& rect) const {
  Image part(rect.width, rect.height);
  for (int y = 0; y < rect.height; ++y) {
    for (int x = 0; x < rect.width; ++x) part.at(x, y) = at(rect.x + x, rect.y + y);
  }
  return part;
}

void Image::write_png(const std::filesystem::path& file) const {
  if (cairo_surface_write_to_png(surface().get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

Image::Surface Image::surface() const {
  // Cairo has no read-only surfaces.
  auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(texels_.data()));
  // The stride is width times four bytes because the rows follow each other without padding.
  return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, width_, height_, width_ * 4),
          cairo_surface_destroy};
}

// image_ is declared before cairo_ and so exists when the context is made. The context holds its
// own reference to the surface, which may therefore be a temporary.
Canvas::Canvas(const Format& format)
    : format_(format),
      image_(format.width * format.density, format.height * format.density),
      cairo_(cairo_create(image_.surface().get()), cairo_destroy) {
  cairo_scale(cairo(), format.density, format.density);
  // Coming after the scale, this counts in units: at density 2 an origin_x of 72 falls on texel
  // 144.
  cairo_translate(cairo(), format.origin_x, format.origin_y);
}

}  // namespace bake
