/*
 * Colours are built from hex codes, faded and mixed as unpremultiplied doubles, and turned into
 * premultiplied 32-bit texels only at the end.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace bake {

// Channels from 0 to 1, not premultiplied.
struct Color {
  double r = 0;
  double g = 0;
  double b = 0;
  double a = 1;
};

// Reads 0xRRGGBB and ignores higher bits; alpha comes separately.
constexpr Color rgb(std::uint32_t hex, double alpha = 1) {
  return {(hex >> 16 & 0xff) / 255.0, (hex >> 8 & 0xff) / 255.0, (hex & 0xff) / 255.0, alpha};
}

constexpr Color kWhite = rgb(0xffffff);
constexpr Color kBlack = rgb(0x000000);

constexpr Color faded(Color color, double opacity) {
  return {color.r, color.g, color.b, color.a * opacity};
}

constexpr Color mix(Color from, Color to, double amount) {
  const double t = std::clamp(amount, 0.0, 1.0);
  return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
          std::lerp(from.a, to.a, t)};
}

// The colour as an Image stores it.
constexpr std::uint32_t texel_of(Color color) {
  // Clamping waits until here. Alpha goes in the top byte and scales the rest, so pure red at
  // alpha 0.5 becomes 0x80800000.
  const double alpha = std::clamp(color.a, 0.0, 1.0);
  const auto byte = [&](double channel) {
    return static_cast<std::uint32_t>(std::clamp(channel, 0.0, 1.0) * alpha * 255 + 0.5);
  };
  return byte(1) << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

}  // namespace bake
