#pragma once

#include "core/match_state.h"
#include "core/settings.h"
#include "engine/world.h"
#include "match/touch_keys.h"

namespace korvath {

// The keys on the screen during a match: the eleven that steer the fighter, and the pause key.
class TouchController final : public Instance {
 public:
  TouchController(World& world, const Catalogue& catalogue, Settings& settings, SettingsFile& file,
                  const MatchState& match);

  // For a return from the pause menu: virtual keys end when their room is left.
  void add_keys_again() { obj_var_is_key_created_ = true; }

  std::string object_name() const override { return "obj_vkey_controller"; }
  void step() override;
  void draw_on_screen(DrawList& list) const override;

 private:
  bool can_pause() const { return match_.game_state != GameState::game_end; }

  Input& input_;
  Settings& settings_;
  const MatchState& match_;
  TouchKeys keys_;
  const Sprite& pause_key_;
  bool obj_var_is_key_created_ = true;  // the next step adds the keys
};

}  // namespace korvath
