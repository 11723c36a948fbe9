/*
 * Assembles the fighter's record: two colour palettes built here, joined with the costume, the
 * portraits and four groups of moves that come from other functions. palette() pairs materials
 * with shades, and character() calls it while filling in the record.
 */
#include "fighters/veyl/veyl.h"

#include "fighters/veyl/parts.h"

namespace bake::fighters::veyl {
namespace {

constexpr Shades kSkin = {0xf5c9a0, 0xdea57f, 0xad705c, 0x643738};
// Shared by glove and trim, so a change here recolours both.
constexpr Shades kLacquer = {kWhite, 0xece8e6, 0xb0aabd, 0x565068};

Palette palette() {
  using enum Material;
  const Dyes first = {
      {iris, flat(0xffb52e)},
      {mouth, flat(0xa8404c)},
      {smear, {kWhite, 0xdcc4ff, 0xdcc4ff, 0xdcc4ff}},
      {skin, kSkin},
      {glove, kLacquer},
      {trim, kLacquer},
      {hair, {0xe9eeff, 0xb4bcd6, 0x787ca3, 0x3d3b5e}},
      {cloth, {0xee5a52, 0xbd2438, 0x7e1633, 0x430e24}},
      {trousers, {0x77788f, 0x4b4a5e, 0x2f2d3e, kInk}},
      {accent, {0xffe596, 0xe3ab45, 0xa56d2c, 0x5a3418}},
  };
  // Lists just hair, cloth, trousers and accent, where the first set names ten materials.
  const Dyes second = {
      {hair, {0xfff3c4, 0xe8cd85, 0xb08d55, 0x5e452e}},
      {cloth, {0x7cc0ff, 0x3580e0, 0x24489f, 0x141b48}},
      {trousers, {0xa87f5c, 0x74503a, 0x4a3029, kInk}},
      {accent, {0xf4fbff, 0xbfcfdf, 0x7f8fad, 0x3d4564}},
  };
  return {first, second};
}

}  // namespace

Character character() {
  return {.name = "veyl",
          .palette_number = 2,
          .palette = palette(),
          .costume = costume(),
          .portraits = portraits(),
          .chapters = chapters_of(movement(), reactions(), attacks(), special_moves())};
}

}  // namespace bake::fighters::veyl
