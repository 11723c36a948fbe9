#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "bake/image.h"

namespace bake::fighters {

enum class Material {
  none,
  ink,
  white,
  iris,
  mouth,
  smear,
  skin,
  glove,
  hair,
  cloth,
  trousers,
  trim,
  accent
};

// From bright to dark. `line` draws a material's edges and creases.
enum class Tone { light, base, shade, line };
inline constexpr int kTones = 4;

using Colour = std::uint32_t;  // 0xRRGGBB
using Shades = std::array<Colour, kTones>;
using Dyes = std::map<Material, Shades>;

inline constexpr Colour kInk = 0x17101e;
inline constexpr Colour kWhite = 0xfffdf6;
inline constexpr std::uint32_t kOpaque = 0xff000000;

constexpr Shades flat(Colour colour) {
  return {colour, colour, colour, colour};
}

// A fighter's colours, and what each of them becomes in the second costume.
class Palette {
 public:
  // Materials that `second` leaves out keep their colours.
  Palette(Dyes first, const Dyes& second);

  Colour colour(Material material, Tone tone) const;
  int size() const { return static_cast<int>(swaps_.size()); }

  // One column for each colour: the first costume in row 0, the second in row 1.
  void paint_columns(Image& image) const;
  Image in_second_costume(Image image) const;

 private:
  Dyes dyes_;
  std::map<Colour, Colour> swaps_;
};

}  // namespace bake::fighters
