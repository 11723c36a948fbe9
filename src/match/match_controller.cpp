/*
 * Leads a match from the creation of both fighters to the return to the main menu. The banner, the
 * combo displays and the freeze do their work on the arena's shared match state, and are stepped
 * here in a fixed order. The banner reports the end by setting game_end there, which starts the
 * ending: a pause, a fade to black and the change of room.
 */
#include "match/match_controller.h"

#include "fighters/core/level.h"
#include "fighters/roster.h"
#include "match/head_up_display.h"

namespace korvath {
namespace {

constexpr int kDepth = -100;
constexpr BySide<Vec2> kEntrances{{352, 128}, {672, 128}};
constexpr double kFreezeDarkness = 0.6;
constexpr int kStepsBeforeFade = 120;
constexpr double kFadePerStep = 0.008;
constexpr int kSlowMotion = 6;  // steps per second

}  // namespace

MatchController::MatchController(Arena& arena, GameSetup& setup, const Language& language,
                                 Advertisements& advertisements)
    : Instance({}, kDepth),
      arena_(arena),
      setup_(setup),
      advertisements_(advertisements),
      banner_(arena, language),
      combos_{{arena.teams.player, language}, {arena.teams.enemy, language}},
      freeze_(arena) {
  arena.match = {};
}

void MatchController::on_room_start() {
  // Fighters come first, because a display reads its fighter's maxima while it is built.
  for (const Side side : kSides) create_chosen_fighter(arena_.teams[side], kEntrances[side]);
  for (const Side side : kSides) arena_.teams[side].create<HeadUpDisplay>();
}

void MatchController::on_key_press(const Input& input) {
  if (!arena_.game_debug) return;
  World& world = arena_.world;
  if (input.pressed(Key::debug_restart)) {
    arena_.sound.stop_all();
    world.restart_room();
  }
  // The exclusive or flips the flag when the key is pressed and leaves it alone otherwise.
  arena_.match.sides.enemy.special_move ^= input.pressed(Key::debug_enemy_special_move);
  arena_.match.sides.player.special_move ^= input.pressed(Key::debug_player_special_move);
  if (input.pressed(Key::debug_slow_motion)) {
    world.set_steps_per_second(world.steps_per_second() >= World::kStepsPerSecond ? kSlowMotion
                                                                                  : World::kStepsPerSecond);
  }
}

void MatchController::step() {
  const bool battle = setup_.obj_var_game_type == GameType::vs_battle;
  // Set again in each step, so practice has no countdown and does not get to play_ending.
  if (setup_.obj_var_game_type == GameType::practice) arena_.match.game_state = GameState::game_start;
  if (battle) banner_.advance();
  for (const Side side : kSides) combos_[side].step();
  freeze_.step();
  // Tested after the freeze has had its step, as a frozen fighter does not count as beaten. The
  // ending can start in the next step at the earliest, when advance has seen the result.
  if (battle) banner_.test_results();
  if (arena_.match.game_state == GameState::game_end) play_ending();
}

void MatchController::play_ending() {
  advertisements_.request_interstitial();
  // The count stops at its limit, so from the 120th step on each call goes past the test below.
  // The fade then takes about 125 steps.
  obj_attr_fade_in_time_ = std::min(obj_attr_fade_in_time_ + 1, kStepsBeforeFade);
  if (obj_attr_fade_in_time_ < kStepsBeforeFade) return;

  obj_attr_fade_in_transparency_ += kFadePerStep;
  // Tried in each step of the fade until one is shown; if none gets ready in time, the match ends
  // without it.
  if (obj_attr_ads_admob_show_ && advertisements_.interstitial_ready()) {
    advertisements_.show_interstitial();
    obj_attr_ads_admob_show_ = false;
  }
  if (is_below(obj_attr_fade_in_transparency_, 1)) return;

  setup_.obj_var_pause = false;
  setup_.obj_var_game_restart = true;
  arena_.sound.stop_all();
  arena_.world.go_to(RoomId::rm_main_menu);
}

void MatchController::draw(DrawList& list) const {
  if (arena_.match.special_move)
    list.rectangle(Rect::between({}, level::kSize), {.color = kBlack, .alpha = kFreezeDarkness});
}

void MatchController::draw_on_screen(DrawList& list) const {
  // In practice the banner is not advanced and keeps its first alpha of 0, so nothing of it is
  // seen.
  banner_.draw(list);
  for (const Side side : kSides) combos_[side].draw(list);
  // Drawn last, so that the fade also covers the banner and the combos.
  list.rectangle(kScreenLayer, {.color = kBlack, .alpha = obj_attr_fade_in_transparency_});
}

}  // namespace korvath
