#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>

#include "paint/color.h"

namespace bake {

// A material's colours from deepest shade (tone 0) to brightest light (tone 1), evenly spaced.
class Ramp {
 public:
  constexpr Ramp(std::initializer_list<std::uint32_t> hex_colors) {
    for (const std::uint32_t hex : hex_colors) colors_.at(count_++) = rgb(hex);
  }

  constexpr Color operator()(double tone) const {
    const double place = std::clamp(tone, 0.0, 1.0) * static_cast<double>(count_ - 1);
    const std::size_t index = std::min(static_cast<std::size_t>(place), count_ - 2);
    return mix(colors_[index], colors_[index + 1], place - static_cast<double>(index));
  }

  // The same material seen through air of that colour.
  constexpr Ramp hazed(Color air, double amount) const {
    Ramp ramp = *this;
    for (Color& color : ramp.colors_) color = mix(color, air, amount);
    return ramp;
  }

 private:
  std::array<Color, 6> colors_{};
  std::size_t count_ = 0;
};

}  // namespace bake
