/*
 * Declares the figure that stands for one side on a selection screen. It works on the game setup
 * by reference, so two selectors see each other's choice there, and that is how the enemy's
 * notices a mirror match.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "core/animation.h"
#include "frontend/widgets/arrow_pair.h"
#include "frontend/widgets/look.h"

namespace korvath {

// Shows one side's choice of fighter, and keeps the game setup up to date with it.
class CharacterSelector final : public Instance {
 public:
  CharacterSelector(const ScreenContext& screen, Side side, bool offers_arrows);

  std::string object_name() const override;
  void step() override;
  void end_step() override { animation_.scr_animation_check(); }
  void draw(DrawList& list) const override;
  void draw_on_screen(DrawList& list) const override;

 private:
  enum class Pose : std::uint8_t { idle };

  struct Preview {
    const Sprite& obj_idle_animation;
    const Sprite& obj_var_palette_sprite;
  };

  void show_choice();
  void apply_choice();
  bool mirrors_player() const;

  const World& world_;
  GameSetup& setup_;
  Random& random_;
  Side side_;
  bool offers_arrows_;
  ArrowPair obj_var_name_id_;
  ArrowPair obj_var_mode_id_;
  const Sprite& tag_;
  Caption tag_text_;
  std::vector<Preview> previews_;  // by name id
  // Points into previews_, which must not grow once this is set; the constructor fills it first.
  const Preview* shown_ = nullptr;
  Animation<Pose> animation_;
};

}  // namespace korvath
