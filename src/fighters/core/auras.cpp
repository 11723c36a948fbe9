/*
 * Surrounds a fighter that charges chakra or holds a jutsu stance with glowing effects and loose
 * particles. keep_auras() creates an aura once its animation is under way and afterwards only
 * moves its anchor; from there the aura runs itself, reading the fighter's state to brighten, fade
 * or end. Two Focus records link the auras to the animation that starts them, the state that feeds
 * them and the states that break them off.
 */
#include "fighters/core/auras.h"

#include "fighters/core/particles.h"

namespace korvath {
namespace {

constexpr EffectType kChakraParticle{"sfx_chakra_charge_particles", "spr_sfx_chakra_charge_particles", 3};
constexpr EffectType kChakraSpark{"sfx_chakra_charge_sparks", "spr_sfx_chakra_charge_sparks", 2};

constexpr FrameWindow kUnderWay = from_position(2);
constexpr Vec2 kHeart{0, -46};
constexpr int kParticlesPerStep = 3;
constexpr double kSpread = 64;
constexpr double kFade = 0.1;

// Speeds toward the fighter's heart, overshoots it and is pulled back.
class ChakraParticle final : public Spark {
 public:
  ChakraParticle(Team& team, Vec2 at) : Spark(team, kChakraParticle, at) {}

  void step() override {
    style_.angle = direction_of(team_.fighter->position + kHeart - position);
    motion.heading = polar(1, style_.angle);
    Spark::step();
  }
};

void shed_chakra(Team& team, Vec2 scatter) {
  team.create<ChakraParticle>(team.fighter->position + kHeart + scatter);
  team.create<Spark>(kChakraSpark, team.fighter->position + Vec2{0, -116} + scatter * 0.5);
}

void shed_sparks(Team& team, Vec2 scatter) {
  team.create<Spark>(kChakraSpark, team.fighter->position + Vec2{0, -132} + scatter);
}

struct Focus {
  Action animation;
  State state;
  States broken_by;
};

constexpr Focus kCharge{
    Action::chakra_charge, State::chakra_charge, {State::jutsu_stance, State::dash, State::block}};
constexpr Focus kStance{Action::jutsu_stance, State::jutsu_stance, {State::chakra_charge, State::dash}};

struct AuraType {
  EffectType effect;
  const Focus& focus;
  Vec2 offset;  // a charge's x is the character's own
  double opacity;
  void (*shed)(Team&, Vec2 scatter) = nullptr;
};

constexpr AuraType kAuras[] = {
    {{"sfx_chakra_charge_back", "spr_sfx_chakra_charge_back", 9, depths::kBehindFighters},
     kCharge,
     {0, -34},
     0.8,
     shed_chakra},
    {{"sfx_chakra_charge_front", "spr_sfx_chakra_charge_front", 9}, kCharge, {0, -14}, 0.6},
    {{"sfx_jutsu_charge_back", "spr_sfx_jutsu_charge_back", 9, depths::kBehindFighters},
     kStance,
     {-4, 0},
     0.8,
     shed_sparks},
    {{"sfx_jutsu_charge_front", "spr_sfx_chakra_charge_front", 9}, kStance, {1, 0}, 0.6},
};

class Aura final : public AnimatedEffect {
 public:
  Aura(Team& team, const AuraType& type, Vec2 at)
      : AnimatedEffect(team, type.effect, at, Repeat::looped), anchor(at), type_(type) {
    style_.scale.x = team.fighter->cha_var_direction_finding();
  }

  Vec2 anchor;

 private:
  void act() override {
    const Fighter& owner = *team_.fighter;
    // The records are told apart by address, so a table row must refer to kCharge or kStance
    // itself, not to an equal copy.
    const bool follows = &type_.focus == &kStance && team_.rules.jutsu_auras_follow_fighter;
    // The factor is the sign of the facing taken when the aura was made. It multiplies y as well,
    // which changes nothing while the stance rows have a y of 0.
    position = follows ? owner.position + type_.offset * style_.scale.x : anchor;

    for (int i = 0; i < kParticlesPerStep && type_.shed && !team_.motion_held(); ++i) {
      type_.shed(team_, point_around(team_, {}, {kSpread, kSpread}));
    }
    if (!held()) glow(owner.cha_state.has(type_.focus.state));
    if (owner.cha_state.any(type_.focus.broken_by)) destroy();
  }

  // Called only while the aura isn't held, so a frozen one neither brightens nor fades. Unfed, an
  // aura at 0.6 loses 0.1 a step for about six steps, and is destroyed in the step that finds
  // nothing left to fade.
  void glow(bool fed) {
    if (fed) {
      style_.alpha = std::min(style_.alpha + kFade, type_.opacity);
    } else if (is_above(style_.alpha, 0)) {
      fade(kFade);
    } else {
      destroy();
    }
  }

  const AuraType& type_;
};

}  // namespace

void keep_auras(const Fighter& fighter) {
  Team& team = fighter.team;
  for (const AuraType& type : kAuras) {
    if (!fighter.shows(type.focus.animation)) continue;
    const double x = &type.focus == &kCharge ? fighter.character.chakra_aura_x : type.offset.x;
    const Vec2 place = fighter.ahead({x, type.offset.y});
    if (Effect* aura = find_effect(team, type.effect)) {
      // The cast is valid only as long as effects of the table's types are created as Aura, as
      // they are below.
      static_cast<Aura*>(aura)->anchor = place;
    } else if (kUnderWay.holds(fighter.frame())) {
      team.counted_effects.add(team.create<Aura>(type, place));
    }
  }
}

}  // namespace korvath
