/*
 * Lists the atlases of effects and of fighters' moves, and fills each of them with pictures,
 * mirrored twins, masks and contact sheets. technique_atlases only pairs names with functions; the
 * pictures are made when one of those functions is called with an Atlas. The fighters' functions
 * differ in their data and share add_moves, which settles the names and numbers.
 */
#include <fmt/core.h>

#include "bake/recipes.h"
#include "techniques/effects/effects.h"
#include "techniques/moves/moves.h"
#include "techniques/preview.h"

namespace bake {
namespace {

// Pictures that share a contact sheet.
struct Group {
  std::string name;
  Pictures pictures;
};

void add_effects(Atlas& atlas) {
  const Group groups[] = {{"auras", aura_pictures()},
                          {"impacts", impact_pictures()},
                          {"smoke", smoke_pictures()},
                          {"rubble", rubble_pictures()},
                          {"log", {substitution_log()}}};
  for (const auto& [name, pictures] : groups) {
    for (const Picture& picture : pictures) add_picture(atlas, picture);
    atlas.write_sheet("effects_" + name, preview_sheet(atlas, pictures));
  }
  // The arguments are the new sprite, its source and the new sprite's number, which is given by
  // hand here and worked out in add_moves.
  atlas.add_mirror("spr_sfx_explosion_right", "spr_sfx_explosion_left", 509);
  add_stage_palette(atlas);
}

// "Left" is the side that the fighter stands on. Its twin always has the next number.
void add_moves(Atlas& atlas, const std::string& fighter, const std::vector<Group>& groups) {
  // A copy on purpose: the groups are const, and the phases get their full names below.
  for (auto [name, phases] : groups) {
    for (Picture& phase : phases) {
      // Built before the renaming, because both sides need it: a phase "x" of tavik becomes
      // spr_tavik_default_x_left and spr_tavik_default_x_right.
      const std::string stem = fmt::format("spr_{}_default_{}", fighter, phase.name);
      phase.name = stem + "_left";
      add_picture(atlas, phase);
      // Each phase needs a number of its own, and the next one has to be left free: 20 on the left
      // makes 21 on the right.
      atlas.add_mirror(stem + "_right", phase.name, phase.number.value() + 1);
    }
    atlas.write_sheet(fmt::format("{}_moves_{}", fighter, name), preview_sheet(atlas, phases));
  }
}

void add_tavik_moves(Atlas& atlas) {
  add_moves(atlas, "tavik", {{"vorren", vorren_phases()}, {"whirlstar", whirlstar_phases()}});
}

void add_veyl_moves(Atlas& atlas) {
  add_moves(atlas, "veyl",
            {{"embrel", embrel_phases()},
             {"skarn", skarn_phases()},
             {"rivulen", rivulen_phases()},
             {"qilvar", qilvar_phases()}});
  for (const char* side : {"left", "right"}) {
    // Both sides share one mask. Its name is that of the sprite with "_mask" after the side.
    atlas.add_mask(fmt::format("spr_veyl_default_embrel_embrel_blazorb_no_jutsu_attack_{}_mask", side),
                   kFireballMask);
  }
}

void add_ilvra_moves(Atlas& atlas) {
  add_moves(
      atlas, "ilvra",
      {{"brakka", brakka_phases()}, {"vollen_brakka", vollen_brakka_phases()}, {"halvet", halvet_phases()}});
}

}  // namespace

std::vector<AtlasRecipe> technique_atlases() {
  return {{"effects", add_effects},
          {"tavik_moves", add_tavik_moves},
          {"veyl_moves", add_veyl_moves},
          {"ilvra_moves", add_ilvra_moves}};
}

}  // namespace bake
