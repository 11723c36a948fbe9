#include <fmt/core.h>

#include "bake/recipes.h"

namespace bake {
namespace {

struct Row {
  const char* name;
  std::optional<int> number;
  int frames;
  int radius;
  std::optional<Mask> mask;
};

constexpr Mask kPuff{-16, -64, 15, -1};
constexpr Mask kFireball{-16, -16, 15, 15};

void add(Atlas& atlas, const std::string& name, const Row& row) {
  const int half = row.radius + 2;
  atlas.add_sprite({name, {2 * half, 2 * half, half, half, 1}, row.frames, row.number, row.mask},
                   [&](Canvas& canvas, int frame) {
                     cairo_set_source_rgb(canvas.cairo(), 0.5, 0.7, 0.9);
                     cairo_arc(canvas.cairo(), 0, 0, row.radius - 1, frame, frame + 5);
                     cairo_stroke(canvas.cairo());
                   });
}

AtlasRecipe moves(const std::string& fighter, const std::vector<Row>& rows) {
  return {fighter + "_moves", [=](Atlas& atlas) {
            for (const Row& row : rows) {
              const std::string stem = fmt::format("spr_{}_default_{}", fighter, row.name);
              add(atlas, stem + "_left", row);
              atlas.add_mirror(stem + "_right", stem + "_left", *row.number + 1);
              if (!row.mask) continue;
              atlas.add_mask("spr_veyl_default_embrel_embrel_blazorb_no_jutsu_attack_left_mask", kFireball);
              atlas.add_mask("spr_veyl_default_embrel_embrel_blazorb_no_jutsu_attack_right_mask", kFireball);
            }
          }};
}

void effects(Atlas& atlas) {
  const Row rows[] = {{"smoke_ground", 492, 5, 30, kPuff},
                      {"smoke_air", 493, 3, 30, kPuff},
                      {"smoke_particles", {}, 5, 6},
                      {"mirrow_no_jutsu", {}, 1, 16, Mask{-10, -16, 9, 14}},
                      {"chakra_charge_back", 496, 10, 40},
                      {"chakra_charge_front", 497, 10, 30},
                      {"chakra_charge_particles", 498, 4, 3},
                      {"chakra_charge_sparks", 499, 3, 3},
                      {"jutsu_charge_back", 500, 10, 40},
                      {"hit_effect", 501, 7, 3},
                      {"block_effect", 502, 6, 20},
                      {"ground_dust_run_effect", 503, 6, 6},
                      {"ground_dust_jump_effect", 504, 4, 12},
                      {"ground_dust_knock_down_effect", 505, 6, 16},
                      {"fire_sparks", 506, 3, 3},
                      {"lightning_discharges", 507, 11, 10},
                      {"explosion_left", 508, 6, 40},
                      {"explosion_black_smoke_particles", {}, 5, 8},
                      {"earth_shake", 511, 6, 40},
                      {"earth_shake_particles", 512, 15, 3, Mask{-2, -2, 1, 1}},
                      {"healing_effect", 514, 7, 3}};
  for (const Row& row : rows) add(atlas, std::string("spr_sfx_") + row.name, row);
  atlas.add_mirror("spr_sfx_explosion_right", "spr_sfx_explosion_left", 509);
  atlas.add_sprite({"spr_stage_palette", {1, 2, 0, 0, 1}, 1, 513}, [](Canvas& canvas, int) {
    canvas.image().at(0, 0) = 0xff8a6238;
    canvas.image().at(0, 1) = 0xff6a608a;
  });
}

}  // namespace

std::vector<AtlasRecipe> technique_atlases() {
  return {{"effects", effects},
          moves("tavik", {{"vorren_cast", 151, 3, 10},
                          {"vorren_run", 153, 3, 10},
                          {"vorren_attack_start", 155, 6, 12},
                          {"vorren_attack_loop", 157, 2, 12},
                          {"vorren_attack_finish", 159, 6, 14},
                          {"thoril_vorren_cast", 161, 3, 16},
                          {"thoril_vorren_run", 163, 3, 24},
                          {"thoril_vorren_attack_start", 165, 6, 28},
                          {"thoril_vorren_attack_loop", 167, 2, 28},
                          {"thoril_vorren_attack_finish", 169, 6, 30},
                          {"galeth_whirlstar_cast", 171, 3, 12},
                          {"galeth_whirlstar_stance", 173, 4, 30},
                          {"galeth_whirlstar_run", 175, 3, 30},
                          {"galeth_whirlstar_attack_start", 177, 6, 30},
                          {"galeth_whirlstar_attack_loop", 180, 3, 40},
                          {"galeth_whirlstar_attack_finish", 182, 8, 40}}),
          moves("veyl", {{"embrel_attack", 311, 8, 20},
                         {"skarn_cast", 313, 8, 12},
                         {"skarn_run", 315, 5, 12},
                         {"skarn_attack_start", 317, 5, 12},
                         {"skarn_attack_loop", 319, 5, 12},
                         {"skarn_attack_finish", 321, 7, 12},
                         {"skarn_rivulen_cast", 323, 5, 12},
                         {"skarn_rivulen_attack_start", 325, 5, 60},
                         {"skarn_rivulen_attack_loop", 327, 7, 60},
                         {"skarn_rivulen_attack_finish", 329, 6, 60},
                         {"qilvar_cast", 331, 9, 30},
                         {"qilvar_lightning", 333, 9, 36},
                         {"qilvar_attack_start", 335, 5, 30},
                         {"qilvar_attack_loop", 337, 5, 30},
                         {"qilvar_attack_finish", 339, 5, 30},
                         {"qilvar_thunderbolt_attack_start", 341, 9, 40},
                         {"embrel_blazorb_no_jutsu_attack", 343, 7, 16, kFireball}}),
          moves("ilvra", {{"brakka_finisher_attack", 468, 11, 12},
                          {"brakka_cast", 470, 11, 30},
                          {"brakka_run", 472, 6, 30},
                          {"brakka_attack_start", 474, 6, 60},
                          {"brakka_attack_loop", 476, 2, 60},
                          {"brakka_attack_finish", 478, 2, 60},
                          {"vollen_brakka_cast", 480, 11, 30},
                          {"vollen_brakka_run", 482, 6, 30},
                          {"vollen_brakka_attack_start", 484, 7, 30},
                          {"vollen_brakka_attack_loop", 486, 6, 30},
                          {"vollen_brakka_attack_finish", 488, 6, 30},
                          {"halvet_jutsu_cast", 490, 9, 30}})};
}

}  // namespace bake
