#include "fighters/veyl/veyl.h"

#include "fighters/veyl/parts.h"

namespace bake::fighters::veyl {
namespace {

constexpr Ramp kSkin = {0xffe8d2, 0xf3caae, 0xc9937f, 0x7d4b4b};
constexpr Ramp kLacquer = {kWhite, 0xece8e6, 0xb0aabd, 0x565068};

Palette palette() {
  using enum Material;
  const Dyes first = {
      {iris, flat(0xffb52e)},
      {mouth, flat(0xa8404c)},
      {smear, {kWhite, 0xdcc4ff, 0xdcc4ff, 0xdcc4ff}},
      {skin, kSkin},
      {glove, kLacquer},
      {trim, kLacquer},
      {hair, {0xf1f4ff, 0xc2c8de, 0x8789ae, 0x474568}},
      {cloth, {0xee5a52, 0xbd2438, 0x7e1633, 0x430e24}},
      {trousers, {0x65657a, 0x403f50, 0x292735, kInk}},
      {accent, {0xffe596, 0xe3ab45, 0xa56d2c, 0x5a3418}},
  };
  const Dyes second = {
      {hair, {0xfff3c4, 0xe8cd85, 0xb08d55, 0x5e452e}},
      {cloth, {0x6297ee, 0x2f5abd, 0x213582, 0x141b48}},
      {trousers, {0xb9b4b4, 0x8a858f, 0x5a5668, kInk}},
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
          .chapters = {{"movement", movement()},
                       {"reactions", reactions()},
                       {"attacks", attacks()},
                       {"special_moves", special_moves()}}};
}

}  // namespace bake::fighters::veyl
