/*
 * Keeps the list of sound classes and answers questions about it. Classes are found by name
 * through class_row, which takes the first match. A row or a pointer into the list holds only
 * until a class is created or destroyed, so each operation looks its class up afresh.
 */
#include <algorithm>

#include "audio/audio_manager.h"

namespace korvath {

// A name in use is not refused: the new class goes to the end, hidden behind the older one until
// that is destroyed. The number passed along counts creations, not rows. After creating two and
// destroying the first, the next class gets number 2 but row 1.
void AudioManager::tonlyr_class_create(std::string_view name) {
  classes_.emplace_back(name, classes_ever_created_++);
  log_.write(R"(Created audio class with name "{}" [{}])", name, class_row(name));
}

bool AudioManager::tonlyr_class_destroy(std::string_view name) {
  const int row = class_row(name);
  if (row == kNoRow) return false;
  classes_.erase(classes_.begin() + row);
  log_.write(R"(Destroyed audio class with name "{}" [{}])", name, row);
  return true;
}

int AudioManager::tonlyr_class_count_sounds(std::string_view name) const {
  const int row = class_row(name);
  if (row == kNoRow) {
    // Stays silent in a game that never created a class. If all have been destroyed, this is the
    // only complaint, as class_row keeps quiet about an empty list.
    if (classes_ever_created_ > 0) report_missing_class(name);
    return 0;
  }
  return classes_[row].emptied() ? 0 : static_cast<int>(classes_[row].members().size());
}

// Hands out the list itself, without asking emptied() as the count does.
const std::vector<ClassMember>* AudioManager::tonlyr_class_get_index(std::string_view name) const {
  const int row = class_row(name);
  return row == kNoRow ? nullptr : &classes_[row].members();
}

std::string AudioManager::tonlyr_class_get_name(int row) const {
  return row >= 0 && row < tonlyr_class_count() ? classes_[row].name() : "";
}

int AudioManager::tonlyr_class_add_sound(std::string_view sound, std::string_view name) {
  const int row = class_row(name);
  if (row == kNoRow) return kNoRow;
  // The sound's existence is not checked here. for_each_member links names to rows on each visit
  // and complains about those without one.
  const int member = classes_[row].add(sound, tonlyr_get_asset_index(sound));
  log_.write(R"(Added sound with name "{}" to audio class "{}" [{}, {}])", sound, name,
             classes_[row].handle(), member);
  return member;
}

bool AudioManager::tonlyr_class_remove_sound(std::string_view sound, std::string_view name) {
  const int row = class_row(name);
  if (row == kNoRow || !classes_[row].remove(sound)) return false;
  log_.write(R"(Removed sound with name "{}" from class "{}")", sound, name);
  return true;
}

bool AudioManager::tonlyr_class_clear(std::string_view name) {
  // An emptied class passes as well, so clearing twice succeeds both times.
  SoundClass* sound_class = require_class(name);
  if (!sound_class) return false;
  sound_class->clear();
  log_.write(R"(Cleared all sounds from class "{}")", name);
  return true;
}

bool AudioManager::tonlyr_has_class(std::string_view sound, std::string_view name) const {
  const int row = class_row(name);
  if (row == kNoRow) return false;
  const bool listed = classes_[row].listings(sound) > 0;
  if (!listed) report_missing(sound);
  return listed;
}

// A class appears once per listing: twice in "a" and once in "b" gives a, a, b. A sound in no
// class gives one empty name, though tonlyr_get_classes_number gives 0, so the size is no
// substitute for that count.
Names AudioManager::tonlyr_get_classes(std::string_view sound) const {
  Names names;
  for (const SoundClass& sound_class : classes_) {
    names.insert(names.end(), sound_class.listings(sound), sound_class.name());
  }
  if (names.empty()) names.emplace_back();
  return names;
}

int AudioManager::tonlyr_get_classes_number(std::string_view sound) const {
  int count = 0;
  for (const SoundClass& sound_class : classes_) count += sound_class.listings(sound);
  return count;
}

int AudioManager::class_row(std::string_view name) const {
  const auto found = std::ranges::find(classes_, name, &SoundClass::name);
  if (found != classes_.end()) return static_cast<int>(found - classes_.begin());
  // Even tonlyr_class_exists writes this for a missing name, as long as there are other classes.
  if (!classes_.empty()) log_.write(R"(Error, could not find class with name "{}")", name);
  return kNoRow;
}

SoundClass* AudioManager::require_class(std::string_view name) {
  const int row = class_row(name);
  if (row != kNoRow) return &classes_[row];
  report_missing_class(name);
  return nullptr;
}

// Gives null for an emptied class too, with a warning instead of an error, so callers need only
// one check.
SoundClass* AudioManager::require_class_not_emptied(std::string_view name) {
  SoundClass* sound_class = require_class(name);
  if (!sound_class || !sound_class->emptied()) return sound_class;
  log_.write(R"(Warning, no sounds exist in class with name "{}")", name);
  return nullptr;
}

void AudioManager::report_missing_class(std::string_view name) const {
  log_.write(R"(Error, trying to access non-existing class with name "{}")", name);
}

}  // namespace korvath
