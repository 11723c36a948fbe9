/*
 * Chooses, once a step, what a computer-run fighter does next. decide() runs the handler of the
 * current plan, which reads the gaps, meters and states of both fighters and leaves its answer in
 * the Mind: a held request, perhaps a dash or an escape, and the plan for the next step. Only the
 * Mind and the fighters carry anything from one step to the next. Draws stay latched in the Mind,
 * so that a lost chance isn't taken again at every step.
 */
#include "fighters/ai/mind.h"

#include "fighters/ai/move_choice.h"
#include "fighters/core/commands.h"
#include "fighters/core/escape.h"

namespace korvath {
namespace {

// Gaps to the target.
constexpr double kStrikingGap = 32;
constexpr double kAirGap = 48;
constexpr double kStanceGap = 64;
constexpr double kCrowdedGap = 92;
constexpr double kDashGap = 256;
constexpr double kAirHeight = 64;

// A draw is won once in so many.
constexpr int kForwardDashOdds = 3;
constexpr int kBackDashOdds = 4;
constexpr int kEscapeOdds = 3;
constexpr int kStanceOdds = 5;

// The range follows the order of the enum, so a new held request must be declared between these
// two. The dashes and the escape lie outside it, and rest() leaves them on.
constexpr auto kHeldRequests = Flags<Request>::between(Request::run_left, Request::air_attack);

// Each state is a sequence of tests. All of them run, and a later one overrides what an earlier one wrote.
class Deliberation {
 public:
  Deliberation(Mind& mind, Fighter& self) : mind_(mind), self_(self), target_(self.cha_var_enemy()) {}

  void run() {
    switch (mind_.cha_var_state) {
      case Plan::idle:
        idle();
        break;
      case Plan::chase:
        chase();
        break;
      case Plan::jump:
        jump();
        break;
      case Plan::block:
        block();
        break;
      case Plan::chakra_charge:
        chakra_charge();
        break;
      case Plan::jutsu_stance:
        jutsu_stance();
        break;
      case Plan::attack:
        attack();
        break;
      case Plan::air_attack:
        air_attack();
        break;
    }
    // Placed after the switch so that being down beats whatever plan the handler has just chosen.
    // idle() then drops the held requests and the dashes in the next step.
    if (self_.down()) go(Plan::idle);
  }

 private:
  void idle() {
    rest();
    mind_.cha_ai_act.clear({Request::back_dash, Request::forward_dash});
    rearm_draws();
    if (can_chase()) go(Plan::chase);
    if (target_.down()) go(Plan::chakra_charge);
    if (close() && !target_.down()) go(Plan::attack);
  }

  void chase() {
    // The two look crossed but agree with Body::turn_to(), which gives Facing::left to a body
    // whose target has the greater x. Running right therefore closes the gap.
    const Request toward = self_.cha_var_direction == Facing::left ? Request::run_right : Request::run_left;
    if (!close() && !target_knocked_down()) request(toward);
    if (close()) rest();
    if (at_least(gap(), kDashGap)) {
      draw_dash(mind_.cha_var_forward_dash, kForwardDashOdds, Request::forward_dash, Action::forward_dash);
    }
    if (draw(mind_.cha_var_special_move, kStanceOdds)) go(Plan::jutsu_stance);
    if (can_attack()) go(Plan::attack);
    if (target_knocked_down()) go(chakra_is_full() ? Plan::idle : Plan::chakra_charge);
    if (should_jump_after_target()) go(Plan::jump);
  }

  void jump() {
    if (self_.grounded() && !casting()) request(Request::jump);
    if (self_.airborne()) rest();
    rearm_draws();
    if (target_.grounded() && !fooled()) go(Plan::chase);
    // Overrides the chase above: a target within 64 of height is met in the air, even when it
    // stands on the ground.
    if (at_most(self_.cha_var_distance_to_enemy_y, kAirHeight) && !target_.down()) go(Plan::air_attack);
  }

  // The guard goes up only once a hit has landed, or for a step when the target's combo is over.
  void block() {
    if (close() && (hit() || !target_attacks()) && !fooled()) request(Request::block);
    if ((!target_attacks() || self_.team.logs.exists()) && can_attack()) go(Plan::attack);
    draw_escape();
    if (can_chase()) go(Plan::chase);
  }

  void chakra_charge() {
    if (!chakra_is_full()) request(Request::chakra_charge);
    if (chakra_is_full() || at_most(target_.team.state.health.value, 0)) rest();
    if (chakra_is_full()) {
      engage();
    } else if (at_most(gap(), kCrowdedGap)) {
      draw_dash(mind_.cha_var_back_dash, kBackDashOdds, Request::back_dash, Action::back_dash);
    }
  }

  void jutsu_stance() {
    casting() ? rest() : request(Request::jutsu_stance);
    const bool ready = !casting() && mind_.cha_attr_special_move_combo_delay_time <= 0 && !target_.down();
    // The latch, set by the draw that led here, is the licence for one move. Choosing a move
    // clears it, so if a struck target or a log keeps the plan here, no second one is chosen. When
    // no rule holds it stays set.
    if (ready && mind_.cha_var_special_move && choose_special_move(self_)) mind_.cha_var_special_move = false;
    if (ready && !target_hit() && !fooled()) go(Plan::chase);
    if (target_.down()) go(Plan::idle);
  }

  void attack() {
    const bool target_leaps = !target_.grounded() && !target_hit();
    if (close() && self_.grounded() && !target_.down()) request(Request::attack);
    if (!close() || self_.airborne() || target_leaps || target_.down()) rest();
    draw_escape();
    const bool stance = draw(mind_.cha_var_special_move, kStanceOdds);
    if (stance && at_most(gap(), kStanceGap) && !target_knocked_down()) go(Plan::jutsu_stance);
    if (!close() && !target_knocked_down()) go(fooled() ? Plan::idle : Plan::chase);
    if (target_.down()) go(Plan::idle);
    if (should_jump_after_target()) go(Plan::jump);
    // Comes last so that the guard wins over the stance and the jump chosen above when a close
    // target is attacking.
    if (close() && target_attacks()) go(Plan::block);
  }

  void air_attack() {
    const bool near = at_most(gap(), kAirGap);
    if (near && self_.airborne() && !target_.down()) request(Request::air_attack);
    if (!near || self_.grounded() || target_.down()) rest();
    engage();
    if (target_.down()) go(Plan::idle);
  }

  // ---- What it writes

  void go(Plan plan) { mind_.cha_var_state = plan; }
  void request(Request only) { mind_.cha_ai_act.choose(only, kHeldRequests); }
  void rest() { mind_.cha_ai_act.clear(kHeldRequests); }

  // Chasing needs a gap above 32 and attacking one of 32 or less, so at most one of these applies.
  // With the target knocked down neither does, and the plan stays.
  void engage() {
    if (can_chase()) go(Plan::chase);
    if (can_attack()) go(Plan::attack);
  }

  // ---- Draws

  void rearm_draws() {
    mind_.cha_var_forward_dash = false;
    mind_.cha_var_back_dash = false;
    mind_.cha_var_mirrow_no_jutsu = false;
    mind_.cha_var_special_move = false;
  }

  // The first call takes the chance and sets the latch; later calls fail without drawing a number.
  // With odds of 3, only a 1 out of 1 to 3 wins.
  bool draw(bool& latch, int odds) {
    return !std::exchange(latch, true) && self_.team.arena.random.rules.integer(1, odds) == 1;
  }

  // A win that can be paid for clears the latch, so a later step may draw again; one that can't
  // leaves it set, like a loss. The action starts here, while the request stays behind as the
  // bill.
  void draw_dash(bool& latch, int odds, Request payment, Action dash) {
    if (!draw(latch, odds) || !commands::can_pay_for_dash(self_)) return;
    latch = false;
    mind_.cha_ai_act.set(payment);
    self_.cha_act.set(dash);
  }

  // The draw is spent only while close and hit. A win is forfeited, and the latch stays set, if
  // chakra is below the cost or the target isn't attacking.
  void draw_escape() {
    if (!close() || !hit() || !draw(mind_.cha_var_mirrow_no_jutsu, kEscapeOdds)) return;
    if (is_below(chakra().value, kEscapeCost) || !target_attacks()) return;
    mind_.cha_var_mirrow_no_jutsu = false;
    mind_.cha_ai_act.set(Request::mirrow_no_jutsu);
  }

  // ---- What it sees

  double gap() const { return self_.cha_var_distance_to_enemy_x; }
  const Meter& chakra() const { return self_.team.state.chakra; }
  bool chakra_is_full() const { return at_least(chakra().value, chakra().max); }
  bool close() const { return at_most(gap(), kStrikingGap); }
  bool hit() const { return self_.cha_attr_take_damage_time > 0; }
  bool casting() const { return self_.cha_state.has(State::special_move); }
  bool fooled() const { return target_.team.logs.exists(); }
  bool target_knocked_down() const { return target_.cha_state.has(State::knock_down); }
  bool target_hit() const { return target_.cha_state.has(State::take_damage); }
  bool target_attacks() const { return target_.cha_state.has(State::attack_combo); }
  bool can_chase() const { return !close() && !target_knocked_down() && !fooled(); }
  bool can_attack() const { return close() && !target_knocked_down(); }

  bool should_jump_after_target() const {
    return self_.grounded() && !casting() && target_.airborne() && !target_.down() && at_most(gap(), kAirGap);
  }

  Mind& mind_;
  Fighter& self_;
  const Fighter& target_;
};

}  // namespace

void decide(Mind& mind, Fighter& fighter) {
  Deliberation(mind, fighter).run();
}

}  // namespace korvath
