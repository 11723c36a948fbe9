#pragma once

#include <ostream>

#include "engine/catalogue.h"
#include "engine/color.h"
#include "platform/bitmap.h"
#include "support/temporary_folder.h"

namespace korvath {

inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr Color kYellow{255, 255, 0};
inline constexpr Color kSkin{200, 150, 100};
inline constexpr Color kAlmostSkin{200, 151, 100};

// A small data folder whose every texel is known.
//
// Atlas "cards", on two pages; all sprites have 2 texels to the unit:
//   spr_card     32 x 32 texels in quarters, clockwise from the top left red, green, blue and yellow;
//                origin at the top left
//   spr_mirror   the same, mirrored
//   spr_costume  8 x 8 texels in columns of skin, almost skin, red and half transparent skin, twice over
//   spr_palette  swaps skin for blue and almost skin for green in row 1, and both for yellow in row 2
//   spr_white    32 x 32 texels, on the second page
//   fnt_blocks   "A" is a white block of 32 x 32 units, with an advance of 40 and a line of 32
// Atlases "second" and "third" hold spr_second and spr_third.
struct TestCard {
  TestCard();

  TemporaryFolder folder;
  Catalogue catalogue;
};

inline void PrintTo(Color color, std::ostream* out) {  // NOLINT(readability-identifier-naming)
  *out << '(' << +color.red << ", " << +color.green << ", " << +color.blue << ')';
}

}  // namespace korvath
