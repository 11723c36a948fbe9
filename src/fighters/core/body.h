#pragma once

#include <optional>
#include <string_view>

#include "core/animation.h"
#include "fighters/core/arena.h"
#include "fighters/core/states.h"

namespace korvath {

// The pictures, mask and frames of one animation.
struct Pose {
  ByFacing<const Sprite*> sprites;
  Box mask;
  FrameRange frames;
};

// `stem` is the name of its sprites without "_left", "_right" or "_mask".
Pose load_pose(const Arena& arena, std::string_view stem, const FrameRange& frames);

constexpr int sign_of(int speed) {
  return speed < 0 ? -1 : static_cast<int>(speed > 0);
}

// What a fighter and an assist clone share: a pose, a facing, and speeds carried out one pixel at a time.
class Body : public Instance {
 public:
  // Where a body may walk.
  struct Bounds {
    std::optional<Box> obstacle;
    std::optional<Rect> strip;  // the view
  };

  virtual double frame() const = 0;
  void draw(DrawList& list) const override;

  Box box() const { return mask.at(position); }
  int cha_var_direction_finding() const { return sign_of(cha_var_direction); }
  // A point given as so far ahead and so far down.
  Vec2 ahead(Vec2 offset) const { return position + Vec2{offset.x * cha_var_direction_finding(), offset.y}; }
  // The horizontal distance to a point, less the body's own width.
  double gap_to(Vec2 point) const;

  bool grounded() const { return cha_state.has(State::on_the_ground); }
  bool airborne() const { return cha_state.has(State::in_the_air); }

  void take_pose(const Pose& pose) { take_pose(pose, cha_var_direction); }
  void take_pose(const Pose& pose, Facing look);
  // Turns to the opponent's substitution log if there is one, else to the opponent at `target`.
  void turn_to(Vec2 target);

  void move_across(const Bounds& bounds);
  void move_up_or_down(bool stopped_by_roofs);
  void test_ground();

  Team& team;
  const Sprite* sprite = nullptr;
  Box mask;
  States cha_state;
  Facing cha_var_direction;
  int cha_attr_x_speed = 0;
  int cha_attr_y_speed = 0;

 protected:
  Body(Team& of, Vec2 at, Color mask_color);

 private:
  bool leaves_strip(const Rect& strip, int direction) const;

  Color cha_var_mask_color_;
};

}  // namespace korvath
