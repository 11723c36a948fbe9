/*
 * Moves pictures between PNG files and memory as RGBA with libpng's simplified interface. Reading
 * takes two steps, the header and then the pixels, so the size is checked before memory is set
 * aside for the picture.
 */
#include "platform/bitmap.h"

#include <fmt/core.h>
#include <png.h>

#include "platform/device_error.h"

namespace korvath {
namespace {

// This part of libpng hands its complaints back instead of printing them.
struct Png : png_image {
  // libpng demands the version; the fields not named here become zero.
  Png() : png_image{.version = PNG_IMAGE_VERSION} {}
  Png(const Png&) = delete;
  Png& operator=(const Png&) = delete;
  // Also frees what libpng holds when a failed check throws between the two steps of reading.
  ~Png() { png_image_free(this); }
};

}  // namespace

Bitmap read_page(const Page& page) {
  const auto require = [&](bool condition, const char* problem) {
    if (!condition) throw DataError(fmt::format("cannot use {}: {}", page.file.string(), problem));
  };
  Png png;
  require(png_image_begin_read_from_file(&png, page.file.c_str()) != 0, png.message);
  const Size size{static_cast<int>(png.width), static_cast<int>(png.height)};
  require(size == Size{page.width, page.height}, "its size is not the one in the catalogue");

  Bitmap bitmap(size);
  // Set after the header is read, since that step fills in the file's own format.
  png.format = PNG_FORMAT_RGBA;
  require(png_image_finish_read(&png, nullptr, bitmap.pixels.data(), 0, nullptr) != 0, png.message);
  return bitmap;
}

void write_png(const Bitmap& bitmap, const std::filesystem::path& file) {
  Png png;
  png.width = bitmap.size.width;
  png.height = bitmap.size.height;
  png.format = PNG_FORMAT_RGBA;
  png.flags = PNG_IMAGE_FLAG_FAST;
  if (png_image_write_to_file(&png, file.c_str(), 0, bitmap.pixels.data(), 0, nullptr) == 0) {
    throw DeviceError(fmt::format("cannot write {}: {}", file.string(), png.message));
  }
}

void premultiply(Bitmap& bitmap) {
  for (Rgba& pixel : bitmap.pixels) {
    const auto scaled = [&](unsigned value) {
      // Adding 127 rounds to the nearest: 101 at opacity 128 gives 13055 / 255 = 51, where plain
      // division would give 50.
      return static_cast<std::uint8_t>((value * pixel.alpha + 127) / 255);
    };
    pixel = {scaled(pixel.red), scaled(pixel.green), scaled(pixel.blue), pixel.alpha};
  }
}

}  // namespace korvath
