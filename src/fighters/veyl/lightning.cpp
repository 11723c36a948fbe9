/*
 * Provides three lightning objects as tables of phases, cues and glow, with code where tables are
 * not enough. kSkarn is data alone, kSkarnRivulen adds a shower of short-lived Discharge effects,
 * and kQilvar is made as a Beast. The Beast creates a second object, the thunderbolt, finds it
 * again through the team on later steps, and passes its own attack phases on to it.
 */
#include "fighters/veyl/lightning.h"

#include "fighters/core/effect.h"

namespace korvath::veyl {
namespace {

using enum Phase;

constexpr Glow kGlare{0.8, 1};
// Used by kSkarn from run onwards. Its cast row leaves the depth out.
constexpr int kBehindFighter = -105;

constexpr SoundRole kTechnique = SoundRole::special_move_sfx;
constexpr Sound kSkarnCast{"sfx_*_skarn_cast", kTechnique};
constexpr Sound kSkarnRun{"sfx_*_skarn_run", kTechnique};
constexpr Sound kSkarnAttack{"sfx_*_skarn_attack_start", kTechnique};
constexpr Sound kBeastHum{"sfx_*_qilvar_cast_1", kTechnique};
constexpr Sound kBeastRoar{"sfx_*_qilvar_cast_2", kTechnique};
constexpr Sound kThunderclap{"sfx_*_qilvar_attack_start", kTechnique};
constexpr Sound kThunderRoll{"sfx_*_qilvar_attack_finish", kTechnique};

// These two cues are shared by kSkarn and kSkarnRivulen, so a change to either is heard in both.
constexpr MoveObjectCue kCastCue{cast, {kSkarnCast, 35, 39}};
constexpr MoveObjectCue kAttackCue{attack_start, {kSkarnAttack, 38, 42}, Cut::same_role};

// ---- Skarn

constexpr MoveObjectPhase kSkarnPhases[] = {
    {cast, looping(7, 5)},
    {run, looping(4), kBehindFighter},
    {attack_start, play_once(4), kBehindFighter},
    {attack_loop, looping(4), kBehindFighter},
    {attack_finish, play_once(6), kBehindFighter},
};
constexpr MoveObjectCue kSkarnCues[] = {kCastCue, {run, {kSkarnRun, 36, 40}}, kAttackCue};

// ---- Skarn rivulen

constexpr MoveObjectPhase kRivulenPhases[] = {
    {cast, looping(4)},
    {attack_start, play_once(4)},
    {attack_loop, looping(6)},
    {attack_finish, play_once(5)},
};
constexpr MoveObjectCue kRivulenCues[] = {kCastCue, kAttackCue};

constexpr EffectType kDischarge{"sfx_lightning_discharges", "spr_sfx_lightning_discharges", 10};

// It keeps its full brightness; its opacity only counts its life.
class Discharge final : public Effect {
 public:
  Discharge(Team& team, Vec2 at) : Effect(team, kDischarge, at) { show_any_frame(); }

  void step() override {
    if (team_.motion_held()) return;
    // The alpha is tested before it is lowered, so the effect lives one step beyond reaching 0:
    // from an alpha of 1, twenty steps of 0.05 use it up and the next one destroys it. Steps under
    // a motion hold do not count.
    if (at_most(style_.alpha, 0)) destroy();
    fade(kFade);
    frame_ += kFrameSpeed;
  }

  // Draws the sprite twice, a plain layer and then an additive one over it. Neither reads
  // style_.alpha, so the countdown in step() does not show on the screen.
  void draw(DrawList& list) const override {
    list.sprite(*sprite_, frame_, position, {.alpha = kGlare.plain_alpha});
    list.sprite(*sprite_, frame_, position, {.blend = Blend::additive});
  }

 private:
  static constexpr double kFade = 0.05;
};

// Gives the shower of kSkarnRivulen a plain function to call, in the same form as make_fire_spark
// in fire.cpp.
void make_discharge(Team& team, Vec2 position) {
  team.create<Discharge>(position);
}

// ---- Qilvar

constexpr MoveObjectPhase kThunderboltPhases[] = {
    {.phase = attack_start, .frames = play_once(8)},
    {.phase = attack_loop, .frames = looping(8), .art = attack_start},
    {.phase = attack_finish, .frames = play_once(8), .art = attack_start},
};
constexpr MoveObjectCue kThunderboltCues[] = {
    {attack_start, {kThunderclap, 44, 47}, Cut::same_role},
    {attack_finish, {kThunderRoll, 45, 48}},
};
// Stays out of the header because Beast alone creates it. Its later phases borrow the art of
// attack_start, so one set of sprites serves all three. It is told not to silence the special
// moves at its end, as the beast may still be sounding.
constexpr MoveObjectType kThunderbolt{
    .name = "qilvar_thunderbolt",
    .phases = kThunderboltPhases,
    .cues = kThunderboltCues,
    .glow = {0, 1},
    .silences_special_moves_at_end = false,
};

constexpr MoveObjectPhase kBeastPhases[] = {
    {cast, looping(8, 4)},
    {attack_start, play_once(4)},
    {attack_loop, looping(4)},
    {attack_finish, play_once(4)},
};
// The hum has a looped cue in both cast and attack_start, and the roar joins it in cast. The hum's
// cues cut nothing, so the two can sound together.
constexpr MoveObjectCue kBeastCues[] = {
    {cast, {kBeastHum, 37, 41}, Cut::nothing, Repeat::looped},
    {attack_start, {kBeastHum, 37, 41}, Cut::nothing, Repeat::looped},
    {cast, {kBeastRoar, 43, 46}},
};

// It calls the thunderbolt down where the opponent stands, and keeps it in step with its own phases.
class Beast final : public MoveObject {
 public:
  // The number of lightning frames is read from the first row of kBeastPhases, which gives 8. That
  // row must stay the cast, or the wrong count is loaded.
  Beast(Team& team, const MoveObjectType& type, Vec2 at)
      : MoveObject(team, type, at), lightning_(load_sprites("lightning", kBeastPhases[0].frames.end_frame)) {}

  void draw(DrawList& list) const override {
    // Drawn first, so that the beast itself lies over its lightning.
    draw_glowing(list, *lightning_[obj_var_direction_]);
    MoveObject::draw(list);
  }

 private:
  void act() override {
    // The search comes first, so while a thunderbolt exists no second one is made. Creation waits
    // for frame 3 of attack_start, and a beast that leaves the phase before then gets no
    // thunderbolt at all. From then on the bolt keeps the place it was given, even if the opponent
    // walks away.
    if (MoveObject* thunderbolt = find_move_object(team_, kThunderbolt)) {
      for (const Phase phase : {attack_loop, attack_finish}) {
        // Asked for again on each call while the phase lasts, not just when it changes, so enter()
        // must accept the phase that the bolt is already in.
        if (in(phase)) thunderbolt->enter(phase);
      }
    } else if (shows(attack_start, frames(3, 3))) {
      create_move_object(team_, kThunderbolt, team_.opponent().fighter->position).enter(attack_start);
    }
  }

  ByFacing<const Sprite*> lightning_;
};

}  // namespace

constexpr MoveObjectType kSkarn{.name = "skarn", .phases = kSkarnPhases, .cues = kSkarnCues, .glow = kGlare};

// The shower covers the three attack phases and not the cast, and waits for frame 2. Its
// discharges are spread around a point 40 above the object, twice as far across as up and down.
constexpr MoveObjectType kSkarnRivulen{
    .name = "skarn_rivulen",
    .phases = kRivulenPhases,
    .cues = kRivulenCues,
    .glow = kGlare,
    .shower =
        {make_discharge, 1, {attack_start, attack_loop, attack_finish}, from_frame(2), {0, -40}, {64, 32}},
};

// Without .make the object would be a plain MoveObject, with neither the lightning layer nor the
// thunderbolt.
constexpr MoveObjectType kQilvar{
    .name = "qilvar", .phases = kBeastPhases, .cues = kBeastCues, .glow = kGlare, .make = make_as<Beast>};

}  // namespace korvath::veyl
