#pragma once

#include <vector>

#include "core/game_setup.h"
#include "engine/catalogue.h"
#include "engine/draw_list.h"

namespace korvath {

struct StageLayer;

// The backdrop of a stage, in the match and on the select screens. Its atlas is named after the stage.
class StageLayers {
 public:
  StageLayers(const Catalogue& catalogue, Stage stage);

  // As it is seen from the area that the list projects.
  void draw(DrawList& list) const;

 private:
  struct Picture {
    const Sprite& sprite;
    const StageLayer& layer;
  };

  std::vector<Picture> pictures_;
};

}  // namespace korvath
