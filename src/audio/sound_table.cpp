/*
 * Keeps the entries and the index from name to row in agreement through each change.
 */
#include "audio/sound_table.h"

#include <algorithm>

namespace korvath {

int SoundTable::add(SoundEntry entry) {
  const int row = size();
  // Must come before the move, which takes the name out of the entry.
  rows_by_name_.emplace(entry.audio_name, row);
  entries_.push_back(std::move(entry));
  ++revision_;
  return row;
}

void SoundTable::remove(int row) {
  rows_by_name_.erase(entries_[row].audio_name);
  entries_.erase(entries_.begin() + row);
  // Later entries have moved down: after row 1 is removed, row 3 becomes 2.
  for (auto& [name, other_row] : rows_by_name_) {
    if (other_row > row) --other_row;
  }
  ++revision_;
}

void SoundTable::rename(int row, std::string_view name) {
  // The old key has to go while the entry still holds it.
  rows_by_name_.erase(entries_[row].audio_name);
  entries_[row].audio_name = name;
  rows_by_name_.emplace(entries_[row].audio_name, row);
  ++revision_;
}

int SoundTable::find_resource(ResourceId resource) const {
  const auto found = std::ranges::find(entries_, resource, &SoundEntry::audio_resource);
  return found == entries_.end() ? kNoRow : static_cast<int>(found - entries_.begin());
}

}  // namespace korvath
