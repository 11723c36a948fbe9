/*
 * Turns three characters into atlas recipes. For each it adds the palette, the portraits and then
 * the actions chapter by chapter, and writes contact sheets after each group. An action is painted
 * once under a "_left" name; its "_right" sprite is a mirror of that, and its masks are sprites of
 * their own. The sheets look sprites up by name, so they can only be written once those are in the
 * atlas.
 */
#include <fmt/core.h>

#include "bake/recipes.h"
#include "fighters/character.h"
#include "fighters/contact_sheet.h"
#include "fighters/ilvra/ilvra.h"
#include "fighters/paint/print.h"
#include "fighters/rig/figure.h"
#include "fighters/tavik/tavik.h"
#include "fighters/veyl/veyl.h"

namespace bake {
namespace fighters {
namespace {

// The origin is halfway across, so a mirror keeps it: 144 - 72 is 72 again. At the default density
// of 2 a canvas measures 288 by 240 texels.
constexpr Format kFigure = {.width = 144, .height = 120, .origin_x = 72, .origin_y = 108};
constexpr Format kPortrait = {.width = 48, .height = 48};

// Leaves a clear texel all round, and follows the cut corner of the frame in which portraits are shown.
constexpr std::string_view kPortraitWindow = "0.5,0.5! 47.5,0.5! 47.5,44! 44,47.5! 0.5,47.5!";

// 32 units wide and 64 high, ending just above the origin. Flipping turns -16 to 15 into itself,
// so both facings share it.
constexpr Mask kBodyMask = {-16, -64, 15, -1};
constexpr Mask kMissileMask = {-16, -30, 15, -1};

std::string sprite_name(const Character& character, std::string_view art) {
  return fmt::format("spr_{}_default_{}", character.name, art);
}

void add_masks(Atlas& atlas, const std::string& stem, const Action& action) {
  if (action.name != tavik::kMissileAction) return atlas.add_mask(stem + "_mask", kBodyMask);
  // The game asks for the missile's mask by facing.
  for (const char* suffix : {"_mask", "_mask_left", "_mask_right"})
    atlas.add_mask(stem + suffix, kMissileMask);
}

// Returns the caption and the sprite that the contact sheet is to show.
Strip add_action(Atlas& atlas, const Character& character, const Action& action) {
  const std::string stem = sprite_name(character, action.name);
  const std::string name = stem + "_left";
  // Frames run on several threads, so each has its own plate. The captures by reference hold
  // because add_sprite paints everything before it returns.
  atlas.add_sprite({name, kFigure, action.timing.frames, {}, kBodyMask}, [&](Canvas& canvas, int frame) {
    Plate plate(kFigure);
    paint_figure(plate, character.costume, action, frame);
    print(plate, character.palette, canvas.image());
    // Has to follow print, as it examines the texels printed. What it throws passes through
    // parallel_for and ends the bake.
    require_margin(canvas.image(), name, frame);
  });
  // The source must be in the atlas by now, or add_mirror throws.
  atlas.add_mirror(stem + "_right", name);
  add_masks(atlas, stem, action);
  return {action.name, name};
}

Strip add_portrait(Atlas& atlas, const Character& character) {
  const std::string name = sprite_name(character, "portrait");
  // Frame 0 is the calm face and frame 1 the hurt one. Without a mask the catalogue gives the
  // whole picture.
  atlas.add_sprite({name, kPortrait, 2}, [&](Canvas& canvas, int frame) {
    Plate plate(kPortrait);
    const Plate::Stencil window(plate, closed_curve(kPortraitWindow));
    draw(plate, frame == 0 ? character.portraits.calm : character.portraits.hurt, std::identity{});
    print(plate, character.palette, canvas.image());
  });
  return {"portrait", name};
}

void add_palette(Atlas& atlas, const Character& character) {
  // At density 1 a unit is one texel, so the sprite is exactly size() texels wide and two high.
  const Format format = {.width = character.palette.size(), .height = 2, .density = 1};
  atlas.add_sprite({sprite_name(character, "palette"), format, 1, character.palette_number},
                   [&](Canvas& canvas, int) { character.palette.paint_columns(canvas.image()); });
}

void paint_atlas(Atlas& atlas, const Character& character) {
  add_palette(atlas, character);
  // add_portrait runs as an argument, so the sprite exists before the sheet looks for it.
  write_contact_sheets(atlas, character.name + "_portrait", {add_portrait(atlas, character)},
                       character.palette);
  for (const Chapter& chapter : character.chapters) {
    std::vector<Strip> strips;
    for (const Action& action : chapter.actions) strips.push_back(add_action(atlas, character, action));
    write_contact_sheets(atlas, character.name + "_" + chapter.name, strips, character.palette);
  }
}

}  // namespace
}  // namespace fighters

std::vector<AtlasRecipe> fighter_atlases() {
  using namespace fighters;
  // Each character is built inside its lambda, so a bake of chosen atlases does not build the
  // others.
  return {
      {"tavik", [](Atlas& atlas) { paint_atlas(atlas, tavik::character()); }},
      {"veyl", [](Atlas& atlas) { paint_atlas(atlas, veyl::character()); }},
      {"ilvra", [](Atlas& atlas) { paint_atlas(atlas, ilvra::character()); }},
  };
}

}  // namespace bake
