#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include <cairo.h>

namespace bake {

struct TexelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  // The first column and row beyond it.
  int right() const { return x + width; }
  int bottom() const { return y + height; }
};

// Texels in Cairo's own layout: 0xAARRGGBB with the colour premultiplied.
class Image {
 public:
  Image() = default;
  Image(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  std::uint32_t& at(int x, int y) { return texels_[static_cast<std::size_t>(y) * width_ + x]; }
  std::uint32_t at(int x, int y) const { return texels_[static_cast<std::size_t>(y) * width_ + x]; }

  // The smallest rectangle that holds everything painted; empty for a blank image.
  TexelRect ink() const;
  Image cropped(const TexelRect& rect) const;
  void write_png(const std::filesystem::path& file) const;

  using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
  // A Cairo view of these texels. It must not outlive the image.
  Surface surface() const;

  bool operator==(const Image&) const = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> texels_;
};

// The size of a picture and the place of its origin, in the game's units.
struct Format {
  int width = 0;
  int height = 0;
  int origin_x = 0;
  int origin_y = 0;
  int density = 2;  // texels to the unit
};

// An image being painted. Its Cairo context counts in units from the picture's origin.
class Canvas {
 public:
  explicit Canvas(const Format& format);

  const Format& format() const { return format_; }
  cairo_t* cairo() const { return cairo_.get(); }
  Image& image() { return image_; }

 private:
  Format format_;
  Image image_;
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo_;
};

}  // namespace bake
