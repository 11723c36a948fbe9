/*
 * Runs an object that accompanies a fighter's move, driven by a type's tables of phases,
 * placements and sound cues. The owner calls drive() to place it and enter a phase. Each step then
 * shows that phase's animation, acts, scatters particles and checks for the end, and the end of
 * the step advances the animation and starts sounds. Objects are listed in their team, which is
 * how summon() finds one again.
 */
#include "fighters/core/move_object.h"

#include <fmt/format.h>

#include "fighters/core/effect.h"

namespace korvath {
namespace {

std::size_t index_of(Phase phase) {
  return static_cast<std::size_t>(phase);
}

}  // namespace

MoveObject::MoveObject(Team& team, const MoveObjectType& type, Vec2 at)
    : Instance(at, depths::kMoveObject), team_(team), type_(type) {
  for (const MoveObjectPhase& row : type.phases) {
    sprites_[index_of(row.phase)] = load_sprites(to_string(row.art), row.frames.end_frame);
  }
  // The type must list at least one phase. This sprite serves until show_phase() picks one by
  // phase and facing.
  sprite_ = sprites_[index_of(type.phases.front().phase)].left;
  for (const MoveObjectCue& cue : type.cues) team.sounds.load(cue.sound);
}

ByFacing<const Sprite*> MoveObject::load_sprites(std::string_view part, int last_frame) const {
  const auto find = [&](Facing facing) {
    fmt::memory_buffer name;
    fmt::format_to(fmt::appender(name), "spr_{}_default_{}_{}_{}", team_.fighter->character.name, type_.name,
                   part, to_string(facing));
    return &team_.arena.art({name.data(), name.size()}, last_frame);
  };
  return {find(Facing::left), find(Facing::right)};
}

std::string MoveObject::object_name() const {
  return fmt::format("{}_{}", team_.fighter->object_name(), type_.name);
}

void MoveObject::place(std::span<const Placement> placements, bool first_step) {
  const Fighter& fighter = *team_.fighter;
  obj_var_direction_ = fighter.cha_var_direction;
  for (const Placement& row : placements) {
    // Rows are not exclusive: when several hold, the last one sets the position. A row without a
    // depth keeps the current one.
    if (!row.window.holds(fighter.frame()) || (first_step && row.skips_first_step)) continue;
    position = fighter.ahead(row.offset);
    depth = row.depth.value_or(depth);
  }
}

void MoveObject::drive(Phase phase, std::span<const Placement> placements) {
  // The phase is compared before enter() changes it, since afterwards the first step could not be
  // told from the others.
  place(placements, !in(phase));
  enter(phase);
}

void MoveObject::step() {
  show_phase();
  act();
  if (type_.shower.make) scatter(type_.shower);
  const MoveObjectPhase& last = type_.phases.back();
  // The object ends at the last frame of the last phase listed, so the order of the table matters.
  if (shows(last.phase, at_frame(last.frames.end_frame)) || is_cut_off()) vanish();
}

void MoveObject::end_step() {
  // The animation advances first, so the cues are tested against the new frame.
  animation_.scr_animation_check();
  for (const MoveObjectCue& cue : type_.cues) {
    if (shows(cue.phase, cue.window)) team_.sounds.start(cue.sound.sound, cue.cut, cue.repeat);
  }
}

void MoveObject::show_phase() {
  // A hold sets the speed to 0 and its end restores it, because this is written in every step.
  animation_.frame_speed = team_.animation_held() ? 0 : kFrameSpeed;
  for (const MoveObjectPhase& row : type_.phases) {
    if (!in(row.phase)) continue;
    animation_.play(row.phase, row.frames);
    sprite_ = sprites_[index_of(row.phase)][obj_var_direction_];
    depth = row.depth.value_or(depth);
  }
}

bool MoveObject::shows(Flags<Phase> phases, const FrameWindow& window) const {
  // An animation about to restart matches no window.
  return animation_.name && phases.has(*animation_.name) && !animation_.about_to_restart() &&
         window.holds(animation_.position());
}

void MoveObject::scatter(const Shower& shower) {
  // The full count is made in each step that the window holds, not once for the phase.
  if (team_.motion_held() || !shows(shower.phases, shower.window)) return;
  for (int i = 0; i < shower.count; ++i)
    shower.make(team_, point_around(team_, position + shower.centre, shower.radii));
}

bool MoveObject::is_cut_off() const {
  // A freeze of the match or the team keeps the object alive even if its fighter is reeling; the
  // test applies again once it ends.
  const bool any_freeze = team_.arena.match.special_move || team_.state.special_move || team_.motion_held();
  return !any_freeze && team_.fighter->cha_state.any(kReeling);
}

void MoveObject::vanish() {
  if (type_.silences_special_moves_at_end) team_.sounds.stop(SoundRole::special_move_sfx);
  destroy();
}

void MoveObject::draw_glowing(DrawList& list, const Sprite& sprite) const {
  const Vec2 scale{x_scale_, 1};
  // The sprite is drawn twice in the same place, the second time additively, so the two alphas
  // together set the glow.
  list.sprite(sprite, animation_.position(), position, {.scale = scale, .alpha = type_.glow.plain_alpha});
  list.sprite(sprite, animation_.position(), position,
              {.scale = scale, .alpha = type_.glow.added_alpha, .blend = Blend::additive});
}

MoveObject* find_move_object(const Team& team, const MoveObjectType& type) {
  return team.move_objects.first([&](const MoveObject& object) { return object.is(type); });
}

MoveObject& create_move_object(Team& team, const MoveObjectType& type, Vec2 position) {
  // A type may bring its own maker for a derived class; otherwise a plain MoveObject is made.
  return team.move_objects.add((type.make ? type.make : make_as<MoveObject>)(team, type, position));
}

MoveObject& summon(const Fighter& fighter, const MoveObjectType& type, Vec2 offset) {
  MoveObject* object = find_move_object(fighter.team, type);
  // An object that already exists is returned where it is and the offset is ignored, so repeated
  // calls make no second one.
  return object ? *object : create_move_object(fighter.team, type, fighter.ahead(offset));
}

}  // namespace korvath
