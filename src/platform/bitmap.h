#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/catalogue.h"

namespace korvath {

// In pixels.
struct Size {
  int width = 0;
  int height = 0;

  bool operator==(const Size&) const = default;
};

// Laid out as both PNG and OpenGL want it.
struct Rgba {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t alpha = 0;

  bool operator==(const Rgba&) const = default;
};

// A picture in main memory, top row first.
struct Bitmap {
  explicit Bitmap(Size of_size) : size(of_size), pixels(std::size_t{1} * size.width * size.height) {}

  Rgba& at(int x, int y) { return pixels[y * size.width + x]; }
  const Rgba& at(int x, int y) const { return pixels[y * size.width + x]; }

  Size size;
  std::vector<Rgba> pixels;
};

// Throws a DataError if the file is damaged, or not of the size that the catalogue promises.
Bitmap read_page(const Page& page);
// Throws a DeviceError.
void write_png(const Bitmap& bitmap, const std::filesystem::path& file);

// Scales each colour by its opacity.
void premultiply(Bitmap& bitmap);

}  // namespace korvath
