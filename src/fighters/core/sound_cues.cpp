/*
 * Binds a fighter's sound names to recordings, and then starts and stops sounds by comparing the
 * frame on show with the action flags. Registration goes from the common sounds to the everyday
 * voices to the character's own, so the character has the last word on a name. The built-in cues
 * for steps, jumps, dashes and pain run before the character's table.
 */
#include "fighters/core/sound_cues.h"

#include "fighters/core/sound_names.h"

namespace korvath {
namespace {

// No enemy_asset is given, so it defaults to the same number and both sides share these
// recordings.
constexpr SoundBinding kCommonSounds[] = {
    {sfx::kEntrance, 0},     {sfx::kStep, 1},        {sfx::kJump, 2},         {sfx::kJumpLanding, 3},
    {sfx::kChakraCharge, 4}, {sfx::kJutsuStance, 5}, {sfx::kBackDash, 6},     {sfx::kForwardDash, 7},
    {sfx::kKnockDown, 8},    {sfx::kThrow, 9},       {sfx::kHandSeal, 10},    {sfx::kSwing1, 11},
    {sfx::kSwing2, 12},      {sfx::kSwing3, 13},     {sfx::kSwing4, 14},      {sfx::kHit1, 15},
    {sfx::kHit5, 19},        {sfx::kHit6, 55},       {sfx::kSpecialHit1, 55}, {sfx::kSpecialHit2, 56},
};

// The order is the numbering: register_sounds hands out consecutive assets, so with a
// first_voice_asset of 100, kHurt1 gets 103. A voice inserted here shifts all those after it.
constexpr const Sound* kEverydayVoices[] = {
    &voice::kJump1,  &voice::kJump2,  &voice::kChakraCharge, &voice::kHurt1,      &voice::kHurt2,
    &voice::kHurt3,  &voice::kHurt4,  &voice::kKnockBack1,   &voice::kKnockBack2, &voice::kCombo1,
    &voice::kCombo2, &voice::kCombo3, &voice::kCombo4,
};

constexpr const Sound* kJumpVoices[] = {&voice::kJump1, &voice::kJump2};
constexpr const Sound* kHurtVoices[] = {&voice::kHurt1, &voice::kHurt2, &voice::kHurt3, &voice::kHurt4};
constexpr const Sound* kKnockBackVoices[] = {&voice::kKnockBack1, &voice::kKnockBack2};

constexpr FrameWindow kOpening = from_frame(0).up_to(2);
constexpr Actions kFlying{Action::knock_back, Action::fall_down};
constexpr int kFreshHitStun = 30;

class Cues {
 public:
  explicit Cues(Fighter& fighter) : fighter_(fighter), sounds_(fighter.team.sounds) {}

  void play() {
    footwork();
    focus();
    dash(Action::back_dash, sfx::kBackDash);
    dash(Action::forward_dash, sfx::kForwardDash);
    pain();
    for (const SoundCue& cue : fighter_.character.sound_cues) play(cue);
  }

 private:
  bool does(Action action, const FrameWindow& window) const {
    // Both are needed: an action that is set but not yet on show, or still on show after its flag
    // was cleared, stays silent.
    return fighter_.shows(action, window) && fighter_.cha_act.has(action);
  }

  void say_one_of(std::span<const Sound* const> voices) {
    // While one voice of the group is playing, no other is picked.
    if (!sounds_.any_playing(voices)) sounds_.play(*fighter_.team.arena.random.sounds.pick(voices));
  }

  void footwork() {
    if (!fighter_.grounded() && fighter_.shows(Action::blinkor_no_jutsu)) sounds_.start(sfx::kEntrance);
    if (fighter_.grounded() && fighter_.shows(kRunning)) sounds_.start(sfx::kStep);
    jump();
    for (const LandingCue& cue : fighter_.character.landing_cues) {
      if (cue.heard && fighter_.grounded() && fighter_.shows(cue.action, cue.window))
        sounds_.start(sfx::kJumpLanding);
    }
  }

  void jump() {
    if (!fighter_.cha_act.has(Action::jump)) {
      sounds_.stop(voice::kJump1);
      if (!fighter_.character.second_jump_voice_plays_out[fighter_.team.side]) sounds_.stop(voice::kJump2);
    } else if (!fighter_.cha_var_sound) {
      sounds_.start(sfx::kJump);
      say_one_of(kJumpVoices);
    }
  }

  void focus() {
    if (does(Action::chakra_charge, kOpening)) {
      sounds_.start(sfx::kChakraCharge);
      sounds_.start(voice::kChakraCharge);
    }
    if (!fighter_.cha_act.has(Action::chakra_charge)) sounds_.stop(voice::kChakraCharge);
    if (does(Action::jutsu_stance, kOpening)) sounds_.start(sfx::kJutsuStance);
  }

  void dash(Action action, const Sound& sound) {
    if (!does(action, kFirstStep)) return;
    // A new dash restarts its sound from the beginning, whereas start() would leave a playing one
    // alone.
    sounds_.stop(sound);
    sounds_.play(sound);
  }

  void pain() {
    const int stun = fighter_.cha_attr_take_damage_time;
    const bool drowned_out = fighter_.cha_var_enemy().cha_state.has(State::special_move);
    // Only a long stun counts as a fresh hit: 30 gives a voice, 29 does not.
    if (stun >= kFreshHitStun && fighter_.shows(kHits) && !fighter_.cha_act.has(Action::block) &&
        !drowned_out) {
      say_one_of(kHurtVoices);
    }
    if (stun == 0 && fighter_.shows(kFlying) && fighter_.cha_act.any(kFlying)) {
      // The hurt voices make way before the knock back voice starts, so the two do not overlap.
      if (sounds_.any_playing(kHurtVoices)) sounds_.stop(SoundRole::take_damage);
      say_one_of(kKnockBackVoices);
    }
    if (fighter_.shows(Action::knock_down, at_frame(1))) sounds_.start(sfx::kKnockDown);
    if (fighter_.cha_act.any(kHits | kFlying) &&
        sounds_.any_playing(fighter_.character.voices_cut_by_a_hit)) {
      sounds_.stop(SoundRole::special_move_voice);
    }
  }

  void play(const SoundCue& cue) {
    if (does(cue.action, cue.window) && cue.sides[fighter_.team.side]) {
      sounds_.start(cue.sound, cue.cut, cue.repeat);
    } else if (cue.repeat == Repeat::looped) {
      // A looped sound is stopped in each step in which its cue does not hold. Two looped cues
      // with the same sound would therefore cut each other off.
      sounds_.stop(cue.sound);
    }
  }

  Fighter& fighter_;
  SideSounds& sounds_;
};

}  // namespace

void register_sounds(Fighter& fighter) {
  SideSounds& sounds = fighter.team.sounds;
  for (const SoundBinding& binding : kCommonSounds) sounds.rebind(binding);
  int asset = fighter.character.first_voice_asset;
  for (const Sound* voice : kEverydayVoices) sounds.rebind({*voice, asset++});
  for (const SoundBinding& binding : fighter.character.sounds) sounds.rebind(binding);
}

void play_sound_cues(Fighter& fighter) {
  if (fighter.team.sounds.enabled()) Cues(fighter).play();
  // This comes after the cues, for raised earlier it would keep the jump silent. It is raised with
  // the sound off too.
  if (fighter.cha_act.has(Action::jump)) fighter.cha_var_sound = true;
}

}  // namespace korvath
