#pragma once

#include "frontend/widgets/screen_context.h"

namespace korvath {

// The eye that opens in the title's moon at the first touch. Once it is opaque it starts the fade to the main
// menu.
class TitleEmblem final : public Instance {
 public:
  TitleEmblem(const ScreenContext& screen, Vec2 centre);

  std::string object_name() const override { return "obj_start_menu_scarlume"; }
  void step() override;
  void draw(DrawList& list) const override;

 private:
  World& world_;
  const Sprite& comma_;
  bool obj_attr_scarlume_visible_ = false;
  double obj_attr_scarlume_transparency_ = 0;
};

}  // namespace korvath
