#pragma once

#include <cstdint>
#include <vector>

#include "platform/bitmap.h"

// High colour has five bits for each of red, green and blue, and one for opacity. It takes half the memory.

namespace korvath {

// Whether the bitmap would lose nothing by it.
bool fits_high_color(const Bitmap& bitmap);
std::vector<std::uint16_t> to_high_color(const Bitmap& bitmap);

}  // namespace korvath
