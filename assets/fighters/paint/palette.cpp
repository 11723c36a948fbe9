/*
 * Pairs each colour of the first costume with its colour in the second. The constructor fills that
 * table and throws if it is contradictory or too large; the other methods only read it. Colours
 * are rounded alike when stored and when handed out, so a texel painted from colour() can be
 * looked up again.
 */
#include "fighters/paint/palette.h"

#include <stdexcept>

#include <fmt/core.h>

namespace bake::fighters {
namespace {

constexpr int kMostColours = 32;  // the palette shader searches them for every texel

// The game holds an atlas in half the memory if five bits to the channel are enough for all its colours.
Colour in_five_bits(Colour colour) {
  Colour rounded = 0;
  for (const int shift : {16, 8, 0}) {
    // Goes to the nearest of 32 levels, then spreads them back over 0 to 255: 0x17 is 23, gives
    // level 3 and returns as 24.
    const Colour level = ((colour >> shift & 0xff) * 31 + 127) / 255;
    rounded |= (level << 3 | level >> 2) << shift;
  }
  return rounded;
}

}  // namespace

Palette::Palette(Dyes first, const Dyes& second) : dyes_(std::move(first)) {
  dyes_.insert({{Material::ink, flat(kInk)}, {Material::white, flat(kWhite)}});
  for (const auto& [material, ramp] : dyes_) {
    const Shades& other = second.contains(material) ? second.at(material) : ramp;
    for (int tone = 0; tone < kTones; ++tone) {
      const Colour replacement = in_five_bits(other[tone]);
      // Emplace leaves an earlier entry alone, so tones that round to one colour must agree on its
      // replacement.
      if (swaps_.emplace(in_five_bits(ramp[tone]), replacement).first->second != replacement) {
        throw std::runtime_error(fmt::format("the colour {:06x} has two replacements", ramp[tone]));
      }
    }
  }
  if (size() > kMostColours) throw std::runtime_error(fmt::format("a palette has {} colours", size()));
}

Colour Palette::colour(Material material, Tone tone) const {
  return in_five_bits(dyes_.at(material)[static_cast<int>(tone)]);
}

void Palette::paint_columns(Image& image) const {
  int column = 0;
  for (const auto& [first, second] : swaps_) {
    image.at(column, 0) = kOpaque | first;
    image.at(column++, 1) = kOpaque | second;
  }
}

Image Palette::in_second_costume(Image image) const {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // Clear texels are 0 and stay so; at() throws for a colour outside the palette.
      if (std::uint32_t& texel = image.at(x, y)) texel = kOpaque | swaps_.at(texel & ~kOpaque);
    }
  }
  return image;
}

}  // namespace bake::fighters
