#pragma once

#include <array>

#include "fighters/core/arena.h"

namespace korvath {

// A side's portrait and bars. It also owns the side's meters: it fills them, moves their trailing values,
// regenerates stamina and keeps them all in range.
class HeadUpDisplay final : public Instance {
 public:
  explicit HeadUpDisplay(Team& team);

  std::string object_name() const override;
  void step() override;
  void end_step() override;
  void draw_on_screen(DrawList& list) const override;

 private:
  struct Bar {
    Meter& meter;
    double trailing_fall;  // each step
    const Sprite& frame;
    const Sprite& fill;
    Vec2 corner;  // of the player's frame
  };

  Bar load_bar(Meter& meter, double trailing_fall, const std::string& name, Vec2 corner) const;
  void regenerate_stamina();

  Team& team_;
  const Sprite& border_;
  const Sprite& portrait_;
  std::array<Bar, 3> bars_;
  int obj_var_portrait_image_index_ = 0;
  int stamina_regeneration_delay_time_ = 60;
};

}  // namespace korvath
