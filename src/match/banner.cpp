/*
 * Runs the countdown before a battle and the result after it. The scale and alpha of the text are
 * also its clock: a text shrinks, then fades, and move_on picks what follows when the alpha is
 * used up. MatchController calls advance before test_results, so a new result is taken up by
 * advance one step later.
 */
#include "match/banner.h"

#include "core/drawing.h"
#include "fighters/core/fighter.h"

namespace korvath {
namespace {

constexpr double kShrinking = 0.2;
constexpr double kFading = 0.05;
constexpr double kOutline = 10;

bool stands(const Team& team) {
  return !team.fighter->frozen() && team.fighter->grounded();
}

// Empty health is not enough: the result waits until the fighter is seen going down and is not
// frozen.
bool is_beaten(const Team& team) {
  return at_most(team.state.health.value, 0) && !team.fighter->frozen() &&
         team.fighter->shows(Action::knock_down);
}

}  // namespace

Banner::Banner(Arena& arena, const Language& language)
    : arena_(arena), language_(language), font_(arena.catalogue.font("fnt_shogun_clans_72")) {}

// Each text shrinks to its size while both fighters stand, and then fades to make way for the next.
void Banner::advance() {
  // From 4 down to 1 takes about 15 steps, and the count waits while either fighter is off the
  // ground or frozen. The first text starts at alpha 0, so it stays unseen until both stand.
  if (is_above(obj_attr_game_state_scale_, 1) && stands(arena_.teams.player) && stands(arena_.teams.enemy)) {
    obj_attr_game_state_scale_ -= kShrinking;
    obj_attr_game_state_alpha_ = 1;
  }
  if (is_above(obj_attr_game_state_scale_, 1)) return;
  // A result does not fade, so once move_on has given it an alpha of 1 it stays on the screen.
  if (is_above(obj_attr_game_state_alpha_, 0) && !shows_result()) obj_attr_game_state_alpha_ -= kFading;
  if (at_most(obj_attr_game_state_alpha_, 0)) move_on();
}

void Banner::move_on() {
  // This leaves the alpha at 0, so the branch runs again in each step of the fight, until
  // test_results puts a result in place of the fight text. The next advance then finds the alpha
  // still at 0, ends the match and brings the result in at full size.
  if (obj_attr_game_state_ == Showing::fight) {
    arena_.match.game_state = GameState::game_start;
    return;
  }
  if (shows_result()) {
    arena_.match.game_state = GameState::game_end;
  } else {
    // Relies on the order of Showing, where the countdown texts stand in a row and end with fight.
    obj_attr_game_state_ = static_cast<Showing>(static_cast<int>(obj_attr_game_state_) + 1);
  }
  obj_attr_game_state_scale_ = kFullScale;
  obj_attr_game_state_alpha_ = 1;
}

// The result can still change after the match has ended, if the winner goes down too.
void Banner::test_results() {
  const auto declare = [this](Winner winner, Showing showing) {
    arena_.match.game_winner = winner;
    obj_attr_game_state_ = showing;
  };
  const bool won = is_beaten(arena_.teams.enemy);
  const bool lost = is_beaten(arena_.teams.player);
  // With both beaten at once all three lines run and the last one makes it a draw; with neither,
  // an earlier result stays.
  if (won) declare(Winner::player, Showing::win);
  if (lost) declare(Winner::enemy, Showing::lose);
  if (won && lost) declare(Winner::draw, Showing::draw);
}

std::string_view Banner::text() const {
  switch (obj_attr_game_state_) {
    case Showing::three:
      return "3";
    case Showing::two:
      return "2";
    case Showing::one:
      return "1";
    case Showing::fight:
      return language_[Text::fight];
    case Showing::win:
      return language_[Text::you_win];
    case Showing::lose:
      return language_[Text::you_lose];
    case Showing::draw:
      return language_[Text::draw];
  }
  return {};
}

void Banner::draw(DrawList& list) const {
  const double scale = obj_attr_game_state_scale_;
  const TextStyle face{.horizontal = Align::centre,
                       .vertical = Align::centre,
                       .colors = kOrangePair.corners(),
                       .alpha = obj_attr_game_state_alpha_,
                       .scale = {scale, scale}};
  scr_draw_text_outline_transformed(list, font_, text(), kScreenLayer.centre(), face,
                                    {.width = kOutline * scale, .alpha = face.alpha});
}

}  // namespace korvath
