#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <fmt/core.h>

#include "audio/fade.h"
#include "engine/audio_device.h"

namespace korvath {

inline constexpr int kNoRow = -1;
inline constexpr PlaybackId kNoPlayback = -1;

// A name finds its entry; a number finds the topmost entry that plays that resource.
struct SoundKey {
  template <std::convertible_to<std::string_view> Text>
  SoundKey(const Text& text) : name(text) {}         // NOLINT(google-explicit-constructor)
  SoundKey(ResourceId number) : resource(number) {}  // NOLINT(google-explicit-constructor)

  std::string_view name;
  std::optional<ResourceId> resource;
};

struct SoundEntry {
  std::string audio_name;
  ResourceId audio_resource = 0;
  EmitterId audio_emitter = 0;
  double audio_priority = 0;
  int audio_group = kDefaultGroup;
  bool audio_external = false;

  bool playing = false;
  bool paused = false;
  bool looping = false;
  bool suspended = false;
  PlaybackId channel = kNoPlayback;  // the newest playback

  // What the queries answer. A new emitter is told none of it until it is set, so it may differ.
  double volume = 1;
  double pitch = 1;
  Vec3 position;
  Vec3 velocity;
  Falloff falloff{.reference = 50, .maximum = 100, .factor = 1};
  Emitter emitter;  // as the device has it

  Fade volume_fade;
  Fade pitch_fade;
};

// The registered sounds in the order of their registration, with an index by name.
class SoundTable {
 public:
  int find(std::string_view name) const {
    const auto found = rows_by_name_.find(name);
    return found == rows_by_name_.end() ? kNoRow : found->second;
  }
  int find_key(const SoundKey& key) const {
    return key.resource ? find_resource(*key.resource) : find(key.name);
  }

  // Gives the new row. The name must be free.
  int add(SoundEntry entry);
  void remove(int row);
  void rename(int row, std::string_view name);
  // Changes whenever a name may have come to mean another row.
  int revision() const { return revision_; }

  int size() const { return static_cast<int>(entries_.size()); }
  bool empty() const { return entries_.empty(); }
  SoundEntry& operator[](int row) { return entries_[row]; }
  const SoundEntry& operator[](int row) const { return entries_[row]; }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }

 private:
  // Lets a view be looked up without making a string of it.
  struct NameHash : std::hash<std::string_view> {
    using is_transparent = void;
  };

  int find_resource(ResourceId resource) const;

  std::vector<SoundEntry> entries_;
  std::unordered_map<std::string, int, NameHash, std::equal_to<>> rows_by_name_;
  int revision_ = 0;
};

}  // namespace korvath

// Writes a key as it was given, only when a message is really written.
template <>
struct fmt::formatter<korvath::SoundKey> {
  constexpr auto parse(fmt::format_parse_context& context) { return context.begin(); }
  auto format(const korvath::SoundKey& key, fmt::format_context& context) const {
    return key.resource ? fmt::format_to(context.out(), "{}", *key.resource)
                        : fmt::format_to(context.out(), "{}", key.name);
  }
};
