/*
 * Shows the chosen stage with the versus caption over it, and steps through the stages where
 * arrows are offered. The arrow pair owns the index, and each step copies it, with the stage it
 * stands for, into the game setup.
 */
#include "frontend/stage_selector.h"

#include "frontend/widgets/widget.h"

namespace korvath {
namespace {

constexpr Vec2 kPlace{512, 501};
constexpr int kDepth = 1000;

constexpr ArrowFrames kArrowFrames{.normal = 0, .pressed = 1, .disabled = 2};
// The touch box spans x from 192 to 292, starting at the left edge of the select room's view. The
// right arrow's box ends at 832, the view's right edge, and its picture is the same sprite
// mirrored.
constexpr Arrow kLeftArrow{{kPlace.x - 320, kPlace.y - 150, 100, 100}, from_centre(-640, -90)};
constexpr Arrow kRightArrow{{kPlace.x + 220, kPlace.y - 150, 100, 100}, from_centre(640, -90), {-1, 1}};

}  // namespace

StageSelector::StageSelector(const ScreenContext& screen, bool offers_arrows)
    : Instance(kPlace, kDepth),
      world_(screen.world),
      setup_(screen.setup),
      offers_arrows_(offers_arrows),
      obj_var_stage_id_(screen.catalogue.sprite("spr_stage_selectbuttons"), kArrowFrames, kLeftArrow,
                        kRightArrow, setup_.obj_var_stage_id, std::ssize(kStageChoices) - 1),
      versus_{.font = screen.catalogue.font("fnt_shogun_clans_72"),
              .text = screen.language[Text::vs],
              .position = {kScreenLayer.centre().x, kPlace.y},
              .colors = kOrangePair,
              .outline_width = 10} {
  // Filled in the order of kStageChoices, so one index serves both lists.
  for (const Stage stage : kStageChoices) stages_.emplace_back(screen.catalogue, stage);
}

void StageSelector::step() {
  // Copied before the arrows are handled, so a new choice reaches the setup one step later.
  setup_.obj_var_stage_id = obj_var_stage_id_.value();
  setup_.obj_var_stage = kStageChoices[obj_var_stage_id_.value()];
  if (offers_arrows_) obj_var_stage_id_.step(world_);
}

void StageSelector::draw(DrawList& list) const {
  stages_[obj_var_stage_id_.value()].draw(list);
}

void StageSelector::draw_on_screen(DrawList& list) const {
  versus_.draw(list);
  if (offers_arrows_) obj_var_stage_id_.draw(list);
}

}  // namespace korvath
