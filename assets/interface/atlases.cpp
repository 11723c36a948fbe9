/*
 * Lists the two interface atlases, each a name with the function that fills it and writes its
 * picture sheet.
 */
#include "bake/recipes.h"
#include "interface/font_sheet.h"
#include "interface/fonts.h"
#include "interface/keys.h"
#include "interface/meters.h"
#include "paint/sheet.h"

namespace bake {
namespace {

void paint_fonts(Atlas& atlas) {
  add_fonts(atlas, FontUse::everywhere);
  // font_sheet looks fonts up in the atlas, so they must be added first.
  atlas.write_sheet("fonts", font_sheet(atlas));
}

void paint_hud(Atlas& atlas) {
  add_meters(atlas);
  add_touch_keys(atlas);
  atlas.write_sheet("hud", contact_sheet(atlas, rgb(0x66806a), 1220));
}

}  // namespace

std::vector<AtlasRecipe> interface_atlases() {
  return {{"fonts", paint_fonts}, {"hud", paint_hud}};
}

}  // namespace bake
