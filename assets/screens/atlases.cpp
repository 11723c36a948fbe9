/*
 * Pairs each screen atlas's name with the function that paints it. The title and menu painters add
 * their sprites and fonts first, then write sheets for looking them over.
 */
#include "bake/recipes.h"
#include "interface/font_sheet.h"
#include "interface/fonts.h"
#include "paint/sheet.h"
#include "screens/backdrop.h"
#include "screens/icon.h"
#include "screens/select.h"
#include "screens/stranger.h"
#include "screens/title.h"

namespace bake {
namespace {

void paint_title(Atlas& atlas) {
  add_title_pictures(atlas);
  add_fonts(atlas, FontUse::title);
  atlas.write_sheet("title_fonts", font_sheet(atlas));
  // Comes last because the contact sheet shows only the sprites the atlas holds by then.
  atlas.write_sheet("title", contact_sheet(atlas, rgb(0x2c383c), 1240));
}

void paint_menus(Atlas& atlas) {
  add_stranger(atlas);
  add_select_pictures(atlas);
  add_menu_backdrop(atlas);
  add_fonts(atlas, FontUse::menus);
  atlas.write_sheet("menus_fonts", font_sheet(atlas));
  atlas.write_sheet("menus", contact_sheet(atlas, rgb(0x66806a), 2050));
}

}  // namespace

std::vector<AtlasRecipe> screen_atlases() {
  return {{"title", paint_title}, {"menus", paint_menus}, {"icon", add_application_icon}};
}

}  // namespace bake
