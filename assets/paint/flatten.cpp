/*
 * Each painted texel is replaced by a weighted mean of the four squares that have it as a corner.
 * Squares that straddle an edge vary more and so count for little, which keeps edges crisp.
 */
#include "paint/flatten.h"

#include <algorithm>
#include <array>

namespace bake {
namespace {

struct Patch {
  std::array<double, 4> mean{};
  double variance = 0;
};

// Texels beyond the border repeat the nearest one inside. The variance is the mean square less the
// squared mean, summed over the four channels. The int sum holds for sides up to 90, even on full
// white.
Patch measure(const Image& image, int left, int top, int side) {
  std::array<int, 4> sums{};
  int squares = 0;
  for (int y = top; y < top + side; ++y) {
    for (int x = left; x < left + side; ++x) {
      const std::uint32_t texel =
          image.at(std::clamp(x, 0, image.width() - 1), std::clamp(y, 0, image.height() - 1));
      for (int c = 0; c < 4; ++c) {
        const int value = static_cast<int>(texel >> 8 * c & 0xff);
        sums[c] += value;
        squares += value * value;
      }
    }
  }
  const double count = side * side;
  Patch patch{.variance = squares / count};
  for (int c = 0; c < 4; ++c) {
    patch.mean[c] = sums[c] / count;
    patch.variance -= patch.mean[c] * patch.mean[c];
  }
  return patch;
}

// The four squares that meet at a texel, the calmest counting most.
std::uint32_t calmest_color(const Image& image, int x, int y, int radius) {
  std::array<double, 4> blend{};
  double total = 0;
  for (const int left : {x - radius, x}) {
    for (const int top : {y - radius, y}) {
      const Patch patch = measure(image, left, top, radius + 1);
      // The 4 avoids a division by zero and tempers the contrast: variance 0 weighs 1/16, variance
      // 36 only 1/1600.
      const double weight = 1 / ((patch.variance + 4) * (patch.variance + 4));
      for (int c = 0; c < 4; ++c) blend[c] += weight * patch.mean[c];
      total += weight;
    }
  }
  std::uint32_t texel = 0;
  for (int c = 0; c < 4; ++c) texel |= static_cast<std::uint32_t>(blend[c] / total + 0.5) << 8 * c;
  return texel;
}

}  // namespace

Image flattened(const Image& image, int radius) {
  Image flat(image.width(), image.height());
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // Empty texels are skipped so that neighbouring paint doesn't bleed into them.
      if (image.at(x, y) != 0) flat.at(x, y) = calmest_color(image, x, y, radius);
    }
  }
  return flat;
}

}  // namespace bake
