/*
 * Declares the object that holds a match together. The banner, combo displays and freeze are its
 * own members and end with it, while the arena, setup and advertisements are only referred to and
 * must outlive it.
 */
#pragma once

#include "engine/devices.h"
#include "match/banner.h"
#include "match/combo_display.h"
#include "match/freeze.h"

namespace korvath {

// Runs one match, from the fighters' entrance to the return to the main menu.
class MatchController final : public Instance {
 public:
  MatchController(Arena& arena, GameSetup& setup, const Language& language, Advertisements& advertisements);

  std::string object_name() const override { return "obj_game_controller"; }
  void on_room_start() override;
  void on_key_press(const Input& input) override;
  void step() override;
  void draw(DrawList& list) const override;
  void draw_on_screen(DrawList& list) const override;

  const Arena& arena() const { return arena_; }

 private:
  void play_ending();

  Arena& arena_;
  GameSetup& setup_;
  Advertisements& advertisements_;
  Banner banner_;
  BySide<ComboDisplay> combos_;
  Freeze freeze_;
  int obj_attr_fade_in_time_ = 0;
  double obj_attr_fade_in_transparency_ = 0;
  // Cleared when an interstitial is shown, so one ending shows at most one.
  bool obj_attr_ads_admob_show_ = true;
};

}  // namespace korvath
