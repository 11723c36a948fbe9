/*
 * Gathers one fighter into a Character value. The two dye sets made here are joined with the
 * costume, portraits and four groups of actions that come through parts.h, and a caller needs
 * nothing but character().
 */
#include "fighters/ilvra/ilvra.h"

#include "fighters/ilvra/parts.h"

namespace bake::fighters::ilvra {
namespace {

constexpr Shades kSkin = {0xc98b5c, 0x9a5d3b, 0x6d3a29, 0x331816};

Palette palette() {
  using enum Material;
  const Dyes first = {
      {iris, flat(0xa9661f)},
      {mouth, flat(0x93433f)},
      {smear, {kWhite, 0xffdf8f, 0xffdf8f, 0xffdf8f}},
      {skin, kSkin},
      {glove, {0xcfc6b4, 0x978e80, 0x625a55, 0x2e2a2e}},
      {hair, {0x5d5474, 0x342c42, 0x221b2e, kInk}},
      {cloth, {0xffd76e, 0xe6a834, 0xb37026, 0x5e3114}},
      {trousers, {0x7d7560, 0x554e42, 0x36302c, kInk}},
      {accent, {0xa3c45e, 0x668f3c, 0x3d6034, 0x1f3422}},
  };
  // Dyes five materials; iris, mouth, smear and skin appear in the first set alone.
  const Dyes second = {
      {glove, {0xa9d8c2, 0x66a08a, 0x3f6b60, 0x1d3336}},  {hair, {0xe9e5f0, 0xb6b0c8, 0x7b7494, kInk}},
      {cloth, {0xb78fe8, 0x8358bd, 0x553789, 0x2b1c4c}},  {trousers, {0x587088, 0x394a61, 0x252e44, kInk}},
      {accent, {0xffb3a8, 0xf0707e, 0xb03f66, 0x571f40}},
  };
  return {first, second};
}

}  // namespace

// Stores no result, so each call runs all the makers again.
Character character() {
  return {.name = "ilvra",
          .palette_number = 3,
          .palette = palette(),
          .costume = costume(),
          .portraits = portraits(),
          .chapters = chapters_of(movement(), reactions(), attacks(), special_moves())};
}

}  // namespace bake::fighters::ilvra
