#pragma once

namespace korvath {

struct Fighter;

// Whoever steers a fighter: the keyboard or the computer. The fighter asks these in their order, each step.
class Controller {
 public:
  virtual ~Controller() = default;

  // The fighter has just carried out its escape.
  virtual void on_escape() {}

  virtual bool wants_ground_attack() const = 0;
  virtual bool wants_air_attack() const = 0;
  virtual void call_special_move(Fighter& fighter) = 0;
  // Comes after the fighter has moved, so that a command acts from the next step on.
  virtual void give_commands(Fighter& fighter) = 0;
  virtual void think(Fighter& /*fighter*/) {}
};

}  // namespace korvath
