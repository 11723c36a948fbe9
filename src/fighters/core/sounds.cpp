/*
 * Turns a sound and a side into the name, recording and class list that GameSound works with.
 * Loading and rebinding attach the classes, and the stops by role or by side later find the sounds
 * through them.
 */
#include "fighters/core/sounds.h"

#include <algorithm>

namespace korvath {
namespace {

// The mixer class, the side's class and the role's own, in the order of SoundRole.
constexpr BySide<std::string_view> kClassLists[] = {
    {"SFX Player", "SFX Enemy"},
    {"SFX Player player_attack_combo_sfx", "SFX Enemy enemy_attack_combo_sfx"},
    {"SFX Player player_attack_combo_hit", "SFX Enemy enemy_attack_combo_hit"},
    {"SFX Player player_special_move_sfx", "SFX Enemy enemy_special_move_sfx"},
    {"Voice Player", "Voice Enemy"},
    {"Voice Player player_take_damage", "Voice Enemy enemy_take_damage"},
    {"Voice Player player_attack_combo_voice", "Voice Enemy enemy_attack_combo_voice"},
    {"Voice Player player_special_move_voice", "Voice Enemy enemy_special_move_voice"},
};

std::string_view class_list(SoundRole role, Side side) {
  return kClassLists[static_cast<std::size_t>(role)][side];
}

}  // namespace

void SideSounds::load(const SoundBinding& binding) {
  sound_.load(binding.sound.name[side_], asset(binding), class_list(binding.sound.role, side_));
}

void SideSounds::rebind(const SoundBinding& binding) {
  sound_.rebind(binding.sound.name[side_], asset(binding), class_list(binding.sound.role, side_));
}

bool SideSounds::any_playing(std::span<const Sound* const> sounds) {
  return std::ranges::any_of(sounds, [this](const Sound* sound) { return is_playing(*sound); });
}

void SideSounds::start(const Sound& sound, Cut cut, Repeat repeat) {
  if (!enabled() || is_playing(sound)) return;
  // The cuts have to come first: the new sound belongs to the same classes and would be silenced
  // with the others.
  if (cut == Cut::same_role) stop(sound.role);
  if (cut == Cut::whole_side) sound_.stop_class(side_class(side_));
  repeat == Repeat::looped ? sound_.loop(sound.name[side_]) : play(sound);
}

void SideSounds::stop(const Sound& sound) {
  if (is_playing(sound)) sound_.stop(sound.name[side_]);
}

void SideSounds::stop(SoundRole role) {
  const std::string_view classes = class_list(role, side_);
  // The last word is the role's class: "SFX Player player_attack_combo_sfx" gives
  // "player_attack_combo_sfx". For effect and voice it is the side's own class, "Player" or
  // "Enemy", so such a stop silences everything on that side.
  sound_.stop_class(classes.substr(classes.rfind(' ') + 1));
}

int SideSounds::asset(const SoundBinding& binding) const {
  return side_ == Side::player ? binding.asset : binding.enemy_asset;
}

}  // namespace korvath
