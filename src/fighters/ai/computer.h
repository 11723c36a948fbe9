#pragma once

#include "fighters/ai/mind.h"
#include "fighters/core/controller.h"

namespace korvath {

// The computer's controller. Its mind writes requests at the end of a step; here they become commands in the
// next. A request is held, never pressed: one that stays on is obeyed as soon as the fighter can.
class Computer final : public Controller {
 public:
  void on_escape() override { mind.cha_ai_act.clear(Request::mirrow_no_jutsu); }
  bool wants_ground_attack() const override { return wants(Request::attack); }
  bool wants_air_attack() const override { return wants(Request::air_attack); }
  void call_special_move(Fighter& fighter) override;
  void give_commands(Fighter& fighter) override;
  void think(Fighter& fighter) override;

  Mind mind;

 private:
  bool wants(Request request) const { return mind.cha_ai_act.has(request); }

  void command_movement(Fighter& fighter) const;
  void command_guard(Fighter& fighter) const;
  void command_focus(Fighter& fighter);
  void pay_for_dashes(Fighter& fighter);
};

}  // namespace korvath
