/*
 * Describes the two stages as lists of layers and offers them as atlas recipes. Each entry gives a
 * layer's name, the size of its picture, the function that paints it, its place in the room and
 * how far it follows the view. When a recipe's painter is run, it hands its whole list to
 * add_scenery, which takes the atlas to fill.
 */
#include "bake/recipes.h"
#include "stages/desert_night/layers.h"
#include "stages/scenery.h"
#include "stages/training_field/layers.h"

namespace bake {
namespace {

// The share of the view's movement that a layer follows, across and down. At 0 it stays fixed in
// the room.
constexpr Point kWithRoom{0, 0};
// At 1 it moves along with the view and so seems endlessly far away.
constexpr Point kWithView{1, 1};
constexpr bool kRepeats = true;

// Each layer is only as tall as it can ever be seen, which saves the renderer much of its work.
void paint_training_field(Atlas& atlas) {
  using namespace training_field;
  // The factors shrink towards the front: the lake follows 1 / 1.5 of the view's sideways movement
  // and the forest 1 / 1.8, so the forest slides past faster.
  add_scenery(
      atlas, "training_field",
      {{"backdrop", {.width = 1024, .height = 200, .density = 1}, paint_sky, {0, 0}, {0, 1}, kRepeats},
       {"sun", {kViewWidth, 240, 258, 0}, paint_sun_and_peak, {258, -16}, kWithView},
       {"mountain", {kStripWidth, 128}, paint_foothills, {0, 128}, kWithView, kRepeats},
       {"horizon_line", {kStripWidth, 72}, paint_lake, {0, 224}, {1 / 1.5, 1}, kRepeats},
       {"forest", {kStripWidth, 164}, paint_forest, {0, 240}, {1 / 1.8, 1 / 1.5}, kRepeats},
       {"top_side_ground", {kGroundPeriod, 64}, paint_ground, {0, kGroundTop}, kWithRoom, kRepeats},
       {"top_side_ground_right", {256, 64}, paint_fallen_blossom, {768, kGroundTop}, kWithRoom},
       {"top_side_ground_left", {360, 64}, paint_dappled_shade, {0, kGroundTop}, kWithRoom},
       {"bottom_side_ground", {kGroundPeriod, 64}, paint_ground, {0, kFloor}, kWithRoom, kRepeats},
       {"bush_2", {140, 68}, paint_lantern_bush, {240, 405}, kWithRoom},
       {"bush_1", {110, 68}, paint_flowering_bush, {700, 405}, kWithRoom},
       {"bush_3", {72, 84}, paint_bamboo, {660, 390}, kWithRoom},
       {"pillars", {200, 88}, paint_practice_frame, {412, 390}, kWithRoom},
       {"right_tree", {240, 492}, paint_blossom_tree, {784, 0}, kWithRoom},
       {"left_tree", {400, 492}, paint_old_tree, {0, 0}, kWithRoom}});
}

// The using directive has to stay inside the function: both stages have a paint_sky, and at file
// scope the name would be ambiguous.
void paint_desert_night(Atlas& atlas) {
  using namespace desert_night;
  // It follows about 0.71 of the sideways movement and kNear about 0.56, so the buttes seem to
  // shift by 0.29 and the walls by 0.44.
  constexpr Point kFar{1 / 1.4, 1 / 1.5};
  constexpr Point kNear{1 / 1.8, 1 / 1.5};
  // The terrace, right end and drift are each used twice, at kGroundTop and at kFloor. The terrace
  // is 768 wide, and the right end takes over at exactly that x.
  add_scenery(atlas, "desert_night",
              {{"skybox", {640, 302}, paint_sky, {0, 0}, kWithView},
               {"moon", {190, 180}, paint_moon, {258, -8}, kWithView},
               {"canyon_2", {264, 84}, paint_far_buttes, {490, 224}, kFar},
               {"canyon_1", {380, 116}, paint_near_buttes, {96, 192}, kFar},
               {"wall_middle", {340, 394}, paint_ruined_wall, {472, 0}, kNear},
               {"wall_left", {474, 394}, paint_cliff, {0, 0}, kNear},
               {"top_side_ground", {768, 64}, paint_terrace, {0, kGroundTop}, kWithRoom, kRepeats},
               {"top_side_ground_right", {256, 64}, paint_right_end, {768, kGroundTop}, kWithRoom},
               {"top_side_ground_left", {256, 64}, paint_left_drift, {0, kGroundTop}, kWithRoom},
               {"bottom_side_ground", {768, 64}, paint_terrace, {0, kFloor}, kWithRoom, kRepeats},
               {"bottom_side_ground_right", {256, 64}, paint_right_end, {768, kFloor}, kWithRoom},
               {"bottom_side_ground_left", {256, 64}, paint_left_drift, {0, kFloor}, kWithRoom},
               {"front_strip", {1024, 256}, paint_colonnade, {0, 256}, kWithRoom, kRepeats}});
}

}  // namespace

// Each name matches the one its painter passes to add_scenery, so change both together.
std::vector<AtlasRecipe> stage_atlases() {
  return {{"training_field", paint_training_field}, {"desert_night", paint_desert_night}};
}

}  // namespace bake
