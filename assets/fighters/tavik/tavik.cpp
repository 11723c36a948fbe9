/*
 * Assembles the fighter from his colours, costume, portraits and four groups of actions. The
 * palette holds two sets of dyes, and character gathers everything into one value.
 */
#include "fighters/tavik/tavik.h"

#include "fighters/tavik/parts.h"

namespace bake::fighters::tavik {
namespace {

// Shared by skin and glove, so his hands look bare; a change here recolours both.
constexpr Shades kSkin = {0xffdcb0, 0xf0b585, 0xc67e5c, 0x7a4032};

Palette palette() {
  using enum Material;
  const Dyes first = {
      {iris, flat(0x2f8f7c)},
      {mouth, flat(0xb8443f)},
      {smear, {kWhite, 0xa6ecf2, 0xa6ecf2, 0xa6ecf2}},
      {skin, kSkin},
      {glove, kSkin},
      {hair, {0xa8693a, 0x74421f, 0x4d2818, 0x2c1612}},
      {cloth, {0x63b0ab, 0x38828a, 0x25566a, 0x152f42}},
      {trousers, {0x62708c, 0x424c68, 0x2c3049, kInk}},
      {trim, {kWhite, 0xeee0bb, 0xbba583, 0x6e5847}},
      {accent, {0xffdd66, 0xf7a81f, 0xcf6c17, 0x7c3515}},
  };
  // Names five of the ten materials in the first set; iris, mouth, smear, skin and glove have no
  // entry here.
  const Dyes second = {
      {hair, {0x5c6080, 0x393a55, 0x25233a, 0x181425}},   {cloth, {0xfffaf0, 0xdedbd6, 0x9f9db0, 0x4f4a66}},
      {trousers, {0x94506a, 0x6b3050, 0x461f3b, kInk}},   {trim, {kWhite, 0x9aa3b8, 0x666b88, 0x33334d}},
      {accent, {0xff8a70, 0xe23d3d, 0xa02038, 0x561228}},
  };
  return {first, second};
}

}  // namespace

Character character() {
  return {.name = "tavik",
          .palette_number = 1,
          .palette = palette(),
          .costume = costume(),
          .portraits = portraits(),
          .chapters = chapters_of(movement(), reactions(), attacks(), special_moves())};
}

}  // namespace bake::fighters::tavik
