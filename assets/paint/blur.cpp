#include "paint/blur.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace bake {
namespace {

// Averages along the rows and writes them as columns, so that a second call does the other direction.
Image averaged_and_turned(const Image& image, int reach) {
  Image turned(image.height(), image.width());
  const int count = 2 * reach + 1;
  for (int y = 0; y < image.height(); ++y) {
    std::array<int, 4> sums{};
    const auto add = [&](int x, int sign) {
      const std::uint32_t texel = image.at(std::clamp(x, 0, image.width() - 1), y);
      for (int c = 0; c < 4; ++c) sums[c] += sign * static_cast<int>(texel >> 8 * c & 0xff);
    };
    for (int x = -reach; x < reach; ++x) add(x, 1);
    for (int x = 0; x < image.width(); ++x) {
      add(x + reach, 1);
      for (int c = 0; c < 4; ++c)
        turned.at(y, x) |= static_cast<std::uint32_t>((sums[c] + reach) / count) << 8 * c;
      add(x - reach, -1);
    }
  }
  return turned;
}

}  // namespace

void blur(Image& image, double radius) {
  if (radius <= 0) return;
  const int reach = std::max(1, static_cast<int>(std::lround(radius)));
  const int passes = radius < 1 ? 1 : 2;
  Image blurred = image;
  for (int i = 0; i < 2 * passes; ++i) blurred = averaged_and_turned(blurred, reach);
  // Copied in place, because a canvas's Cairo surface points at the image's texels.
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) image.at(x, y) = blurred.at(x, y);
  }
}

}  // namespace bake
