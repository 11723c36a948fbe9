#include "fighters/ilvra/ilvra.h"

#include "fighters/ilvra/parts.h"

namespace bake::fighters::ilvra {
namespace {

constexpr Ramp kSkin = {0xc98b5c, 0x9a5d3b, 0x6d3a29, 0x331816};

Palette palette() {
  using enum Material;
  const Dyes first = {
      {iris, flat(0xc98a2e)},
      {mouth, flat(0xb04a4a)},
      {smear, {kWhite, 0xffdf8f, 0xffdf8f, 0xffdf8f}},
      {skin, kSkin},
      {glove, {0xdcd8c8, 0xa3a096, 0x6c6b72, 0x35333f}},
      {hair, {0x5d5474, 0x342c42, 0x221b2e, kInk}},
      {cloth, {0xf7c95c, 0xd9992f, 0xa26222, 0x5a3016}},
      {trousers, {0x6f6a5a, 0x4a463f, 0x2f2b2e, kInk}},
      {accent, {0xa3c45e, 0x668f3c, 0x3d6034, 0x1f3422}},
  };
  const Dyes second = {
      {glove, {0xe8a488, 0xb5664f, 0x7c3d3b, 0x3f1e27}},  {hair, {0xffffff, 0xd5d2dc, 0x9792ab, kInk}},
      {cloth, {0xb78fe8, 0x8358bd, 0x553789, 0x2b1c4c}},  {trousers, {0x587088, 0x394a61, 0x252e44, kInk}},
      {accent, {0x9df0de, 0x46bdb0, 0x287d85, 0x16404c}},
  };
  return {first, second};
}

}  // namespace

Character character() {
  return {.name = "ilvra",
          .palette_number = 3,
          .palette = palette(),
          .costume = costume(),
          .portraits = portraits(),
          .chapters = {{"movement", movement()},
                       {"reactions", reactions()},
                       {"attacks", attacks()},
                       {"special_moves", special_moves()}}};
}

}  // namespace bake::fighters::ilvra
