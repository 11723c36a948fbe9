#pragma once

#include <array>
#include <vector>

#include "frontend/widgets/arrow_pair.h"
#include "frontend/widgets/look.h"
#include "match/stage_layers.h"

namespace korvath {

// By stage id.
inline constexpr std::array kStageChoices{Stage::training_field, Stage::desert_night};

// Shows the chosen stage behind the fighters, and keeps the game setup up to date with it.
class StageSelector final : public Instance {
 public:
  StageSelector(const ScreenContext& screen, bool offers_arrows);

  std::string object_name() const override { return "obj_character_select_stage_controller"; }
  void step() override;
  void draw(DrawList& list) const override;
  void draw_on_screen(DrawList& list) const override;

 private:
  const World& world_;
  GameSetup& setup_;
  bool offers_arrows_;
  ArrowPair obj_var_stage_id_;
  Caption versus_;
  std::vector<StageLayers> stages_;
};

}  // namespace korvath
