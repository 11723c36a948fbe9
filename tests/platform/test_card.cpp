/*
 * Builds a small data folder on disk and loads it as a catalogue. The painting functions make the
 * pages, and write_data() saves them beside kCatalogue before it loads the result. Positions and
 * sizes stand both in kCatalogue and in the code that paints, and the two must agree.
 */
#include "platform/test_card.h"

#include <algorithm>
#include <array>

namespace korvath {
namespace {

// Large and of odd sizes, so that texture coordinates come out no more exactly than in the game.
constexpr Size kCardPage{2011, 1003};
// 32 texels and a border of one on each side.
constexpr Size kWhitePage{34, 34};

// A frame begins with the number of its page, then left, top, width and height of the sprite
// without its border.
constexpr std::string_view kCatalogue = R"({"sounds": [], "atlases": [
  {"name": "cards",
   "pages": [{"file": "cards.png", "size": [2011, 1003]}, {"file": "white.png", "size": [34, 34]}],
   "sprites": [
    {"name": "spr_card", "size": [16, 16], "origin": [0, 0], "density": 2, "mask": [0, 0, 0, 0],
     "frames": [[0, 1901, 901, 32, 32, 0, 0]]},
    {"name": "spr_mirror", "size": [16, 16], "origin": [16, 0], "density": 2, "mask": [0, 0, 0, 0],
     "frames": [], "mirror_of": "spr_card"},
    {"name": "spr_costume", "size": [4, 4], "origin": [0, 0], "density": 2, "mask": [0, 0, 0, 0],
     "frames": [[0, 1951, 951, 8, 8, 0, 0]]},
    {"name": "spr_palette", "size": [2, 3], "origin": [0, 0], "density": 1, "mask": [0, 0, 0, 0],
     "frames": [[0, 1971, 971, 2, 3, 0, 0]]},
    {"name": "spr_white", "size": [16, 16], "origin": [0, 0], "density": 2, "mask": [0, 0, 0, 0],
     "frames": [[1, 1, 1, 32, 32, 0, 0]]}],
   "fonts": [{"name": "fnt_blocks", "density": 1, "line_height": 32,
              "glyphs": [{"code": 65, "advance": 40, "frame": [1, 1, 1, 32, 32, 0, 0]}]}]},
  {"name": "second", "pages": [{"file": "second.png", "size": [34, 34]}], "fonts": [], "sprites": [
    {"name": "spr_second", "size": [32, 32], "origin": [0, 0], "density": 1, "mask": [0, 0, 0, 0],
     "frames": [[0, 1, 1, 32, 32, 0, 0]]}]},
  {"name": "third", "pages": [{"file": "white.png", "size": [34, 34]}], "fonts": [], "sprites": [
    {"name": "spr_third", "size": [32, 32], "origin": [0, 0], "density": 1, "mask": [0, 0, 0, 0],
     "frames": [[0, 1, 1, 32, 32, 0, 0]]}]}]})";

Rgba with_alpha(Color color, std::uint8_t alpha = 255) {
  return {color.red, color.green, color.blue, alpha};
}

// With a border that repeats its edge, as the baker makes it.
template <class Painter>
void paint(Bitmap& page, int left, int top, Size size, const Painter& texel_at) {
  // Runs from -1 to the size itself, and the clamp maps the outer ring to the nearest edge texel:
  // in a width of 32, -1 reads 0 and 32 reads 31. The area therefore needs a free texel on every
  // side of the page.
  for (int y = -1; y <= size.height; ++y) {
    for (int x = -1; x <= size.width; ++x) {
      page.at(left + x, top + y) =
          texel_at(std::clamp(x, 0, size.width - 1), std::clamp(y, 0, size.height - 1));
    }
  }
}

Bitmap card_page() {
  Bitmap page(kCardPage);
  paint(page, 1901, 901, {32, 32}, [](int x, int y) {
    // Texel (20, 5) gives 1 + 0, which is green, and (5, 20) gives 0 + 2, which is yellow.
    return with_alpha(std::array{kRed, kGreen, kYellow, kBlue}[x / 16 + y / 16 * 2]);
  });
  paint(page, 1951, 951, {8, 8}, [](int x, int /*y*/) {
    return with_alpha(std::array{kSkin, kAlmostSkin, kRed, kSkin}[x % 4], x % 4 == 3 ? 128 : 255);
  });
  paint(page, 1971, 971, {2, 3}, [](int x, int y) {
    // Column 0 replaces skin and column 1 almost skin; row 0 holds these two colors themselves, by
    // which the others are looked up.
    return with_alpha(std::array{kSkin, kAlmostSkin, kBlue, kGreen, kYellow, kYellow}[x + y * 2]);
  });
  return page;
}

Catalogue write_data(const TemporaryFolder& folder) {
  Bitmap white(kWhitePage);
  std::ranges::fill(white.pixels, with_alpha(kWhite));
  write_png(card_page(), folder / "cards.png");
  write_png(white, folder / "white.png");
  write_png(white, folder / "second.png");
  folder.write("catalogue.json", kCatalogue);
  return Catalogue::load(folder.path());
}

}  // namespace

// The folder is declared before the catalogue and so exists when write_data() uses it.
TestCard::TestCard() : catalogue(write_data(folder)) {}

}  // namespace korvath
