/*
 * Packs bitmaps into 16-bit texels and tells whether a bitmap would come through that unchanged.
 */
#include "platform/render/high_color.h"

#include <algorithm>

namespace korvath {
namespace {

constexpr unsigned five_bits(unsigned channel) {
  return channel >> 3U;
}

// Five bits are widened to eight by repeating the highest of them.
constexpr bool fits(unsigned channel) {
  // 132 becomes 16 and comes back as 128 + 4 = 132, so it fits; 128 also becomes 16 and does not.
  return (five_bits(channel) << 3U | channel >> 5U) == channel;
}

}  // namespace

bool fits_high_color(const Bitmap& bitmap) {
  return std::ranges::all_of(bitmap.pixels, [](const Rgba& pixel) {
    return pixel == Rgba{} ||
           (pixel.alpha == 255 && fits(pixel.red) && fits(pixel.green) && fits(pixel.blue));
  });
}

std::vector<std::uint16_t> to_high_color(const Bitmap& bitmap) {
  std::vector<std::uint16_t> texels(bitmap.pixels.size());
  std::ranges::transform(bitmap.pixels, texels.begin(), [](const Rgba& pixel) {
    // Opaque red, 255 0 0 255, packs to 0xF801; an alpha of 128 or more sets the last bit.
    return five_bits(pixel.red) << 11U | five_bits(pixel.green) << 6U | five_bits(pixel.blue) << 1U |
           pixel.alpha >> 7U;
  });
  return texels;
}

}  // namespace korvath
