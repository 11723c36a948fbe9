/*
 * Keeps the members of a class together with the lists from which unique picks are drawn. Adding
 * and removing change both, and link caches each member's row in the sound table.
 */
#include "audio/sound_class.h"

#include <algorithm>

namespace korvath {
namespace {

void remove_first(Names& names, std::string_view name) {
  const auto found = std::ranges::find(names, name);
  if (found != names.end()) names.erase(found);
}

}  // namespace

int SoundClass::listings(std::string_view sound) const {
  return sound.empty() ? 0 : static_cast<int>(std::ranges::count(members_, sound, &ClassMember::name));
}

int SoundClass::add(std::string_view sound, ResourceId resource) {
  // Drops the blank row of an emptied class, so that the first real member gets row 0.
  if (emptied()) members_.clear();
  list_unique_items_.emplace_back(sound);
  members_.push_back({.name = list_unique_items_.back(), .resource = resource});
  // The new member has no row yet, so the next link must run even if the table is unchanged.
  linked_revision_.reset();
  return static_cast<int>(members_.size()) - 1;
}

bool SoundClass::remove(std::string_view sound) {
  const auto found = std::ranges::find(members_, sound, &ClassMember::name);
  // An empty name would match the blank row.
  if (sound.empty() || found == members_.end()) return false;
  // Only one listing goes per call, so a sound added twice stays listed once.
  remove_first(list_unique_items_, sound);
  remove_first(list_unique_items_last_, sound);
  tonlyr_ds_grid_delete_y(members_, static_cast<int>(found - members_.begin()));
  return true;
}

void SoundClass::clear() {
  members_.assign(1, {});
  list_unique_items_.clear();
  list_unique_items_last_.clear();
  list_unique_items_offset_.clear();
}

std::string SoundClass::pick_unique(Random& random) {
  return tonlyr_ds_list_random_unique(random, list_unique_items_, list_unique_items_last_,
                                      list_unique_items_offset_);
}

void SoundClass::link(const SoundTable& sounds) {
  if (linked_revision_ == sounds.revision()) return;
  for (ClassMember& member : members_) member.row = sounds.find(member.name);
  linked_revision_ = sounds.revision();
}

}  // namespace korvath
