/*
 * Describes colours by three 8-bit channels, black by default; opacity travels separately in the
 * draw styles.
 */
#pragma once

#include <cstdint>

namespace korvath {

struct Color {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

}  // namespace korvath
