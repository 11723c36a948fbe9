/*
 * Puts the on-screen keys into the input and draws them. Each step fits the key size, then adds
 * the keys if a flag asks for it, then withdraws the pause key once the match has ended.
 */
#include "match/touch_controller.h"

#include <utility>

namespace korvath {
namespace {

constexpr int kDepth = -50;
constexpr Rect kPauseKey{kScreenLayer.width / 2 - 32, 32, 64, 64};
constexpr double kPauseKeyAlpha = 0.5;

}  // namespace

TouchController::TouchController(World& world, const Catalogue& catalogue, Settings& settings,
                                 SettingsFile& file, const MatchState& match)
    : Instance({}, kDepth),
      input_(world.input()),
      settings_(settings),
      match_(match),
      keys_(catalogue, settings, file),
      pause_key_(catalogue.sprite("spr_vkey_pause_button")) {}

void TouchController::step() {
  fit_key_side(settings_);
  // Clearing the flag as it is read adds the keys once for each request. The pause key is added
  // even when the steering keys are hidden.
  if (std::exchange(obj_var_is_key_created_, false)) {
    if (keys_.visible()) keys_.add_to(input_);
    input_.add_virtual_key(kPauseKey, Key::back);
  }
  // Comes after the adding, so that a pause key added in this same step goes too.
  if (!can_pause()) input_.remove_virtual_key(Key::back);
}

void TouchController::draw_on_screen(DrawList& list) const {
  // Hidden keys act all the same, during the countdown and during a special move.
  if (keys_.visible() && match_.fight_is_on() && !match_.special_move) keys_.draw(list);
  if (can_pause()) {
    list.project(kHalfScreenLayer);
    // The corner is halved to suit the half-screen layer: a top edge at 32 becomes 16.
    list.sprite(pause_key_, 0, kPauseKey.corner() * 0.5, {.alpha = kPauseKeyAlpha});
  }
}

}  // namespace korvath
