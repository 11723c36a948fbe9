#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "audio/lists.h"
#include "audio/sound_table.h"

namespace korvath {

// A class knows its members by name alone, and goes on listing one that was renamed or unloaded.
struct ClassMember {
  std::string name;
  ResourceId resource = 0;  // at the time it was added
  int row = kNoRow;         // in the sound table; see SoundClass::link
};

// A named group of sounds. A sound added twice is listed twice.
class SoundClass {
 public:
  SoundClass(std::string_view name, int handle) : name_(name), handle_(handle) {}

  const std::string& name() const { return name_; }
  int handle() const { return handle_; }
  const std::vector<ClassMember>& members() const { return members_; }
  // A class that has lost all its members keeps one blank row, unlike one that never had any.
  bool emptied() const { return members_.size() == 1 && members_.front().name.empty(); }
  int listings(std::string_view sound) const;

  // Gives the new row.
  int add(std::string_view sound, ResourceId resource);
  bool remove(std::string_view sound);
  void clear();
  std::string pick_unique(Random& random);

  // Brings the members' rows up to date, so that whole classes can be visited in every step without
  // looking up a name.
  void link(const SoundTable& sounds);

 private:
  std::string name_;
  int handle_;
  std::vector<ClassMember> members_;
  std::optional<int> linked_revision_;
  Names list_unique_items_;
  Names list_unique_items_last_;
  Names list_unique_items_offset_;
};

}  // namespace korvath
