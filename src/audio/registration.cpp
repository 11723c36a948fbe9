/*
 * Registers, copies, renames and unloads sounds, keeping the sound table in agreement with the
 * device's emitters, streams and audio groups. New entries pass through add_entry, which gives
 * them an emitter. Removals pass through unload, which releases what the entry held and then its
 * group if no other sound needs it. Class membership goes by name and is added once the entry is
 * in the table.
 */
#include <algorithm>

#include "audio/audio_manager.h"

namespace korvath {

int AudioManager::tonlyr_load(std::string_view name, ResourceId asset, std::string_view classes,
                              double priority, int group) {
  // A refused name must stop the load before the device hears of the asset.
  if (!accept_name(name)) return kRefused;
  device_.add_asset(asset, group);
  const int row = add_entry({.audio_name = std::string(name),
                             .audio_resource = asset,
                             .audio_priority = priority,
                             .audio_group = group});
  log_.write(R"(Created sound with name "{}" [{}])", name, row);
  // Until the device reports the group as loaded, play refuses the sound.
  if (!device_.group_loaded(group)) {
    log_.write(R"(Loading audio group "{}" [{}])", AudioDevice::group_name(group), group);
    device_.load_group(group);
  }
  join_classes(name, classes);
  return row;
}

int AudioManager::tonlyr_load(std::string_view name, const std::filesystem::path& file,
                              std::string_view classes, double priority, int /*group*/) {
  // Checked before the stream is opened, since a refusal afterwards would leave it open with no
  // entry to close it.
  if (!accept_name(name)) return kRefused;
  const std::optional<ResourceId> stream = device_.open_stream(file);
  if (!stream) {
    log_.write(R"(Error, could not open stream "{}" for sound "{}")", file.string(), name);
    return kRefused;
  }
  log_.write(R"(Created stream from sound "{}")", name);
  // The group argument has no effect: a stream stays in kDefaultGroup, which
  // unload_group_if_unused skips.
  const int row = add_entry({.audio_name = std::string(name),
                             .audio_resource = *stream,
                             .audio_priority = priority,
                             .audio_external = true});
  log_.write(R"(Created sound with name "{}" [{}])", name, row);
  join_classes(name, classes);
  return row;
}

bool AudioManager::tonlyr_unload(const SoundKey& sound) {
  const int row = sounds_.find_key(sound);
  if (row == kNoRow) {
    report_missing(sound);
    return false;
  }
  unload(row);
  return true;
}

int AudioManager::tonlyr_copy(const SoundKey& sound, std::string_view new_name) {
  log_.write(R"(Copying sound with name "{}" to {}")", sound, new_name);
  const SoundEntry* source = look_up(sound);
  if (!source) {
    log_.write(R"(Error, cannot copy sound with "{}" does not exist)", sound);
    return 0;
  }
  // Unloading an entry closes its stream, so a copy sharing it would be left with a closed one.
  if (source->audio_external) {
    log_.write(R"(Error, cannot copy sound with "{}" because original sound is external stream)", sound);
    return 0;
  }
  if (new_name.empty() || sounds_.find(new_name) != kNoRow) return 0;

  // The class names and the entry are copied out first, because add_entry may move the table's
  // entries and leave source dangling.
  const Names classes = tonlyr_get_classes(source->audio_name);
  SoundEntry copy = *source;
  copy.audio_name = new_name;
  copy.playing = copy.paused = copy.looping = false;
  // Volume and pitch stay as they stand, so a copy taken when a fade from 0 to 1 has reached 0.5
  // keeps 0.5.
  copy.volume_fade = copy.pitch_fade = {};
  const int row = add_entry(std::move(copy));
  for (const std::string& sound_class : classes) {
    if (!sound_class.empty()) tonlyr_class_add_sound(new_name, sound_class);
  }
  log_.write(R"(Updated classes of copied sound "{}")", new_name);
  log_.write(R"(Finished copying sound with name "{}" to {}")", sound, new_name);
  return row;
}

bool AudioManager::tonlyr_rename(const SoundKey& sound, std::string_view new_name) {
  log_.write(R"(Renaming sound with name "{}" to "{}")", sound, new_name);
  if (new_name.empty()) return false;
  // The sound's present name counts as taken too, so renaming it to itself fails.
  if (sounds_.find(new_name) != kNoRow) {
    log_.write(R"(Error, cannot rename "{}" to "{}", name already exists)", sound, new_name);
    return false;
  }
  const int row = tonlyr_get_index(sound);
  if (row == kNoRow) {
    report_missing(sound);
    return false;
  }
  sounds_.rename(row, new_name);
  log_.write(R"(Finished renaming sound with name "{}" to "{}")", sound, new_name);
  return true;
}

bool AudioManager::tonlyr_group_unload(int group) {
  if (sounds_.empty()) {
    log_.write("No loaded sounds exist to unload");
    return false;
  }
  log_.write(R"(Started complete unloading of audio group "{}")", group);
  // Removal moves the later entries down, so the row advances only when nothing was removed. If
  // rows 0 and 1 both belong to the group, the second is at row 0 once the first has gone.
  for (int row = 0; row < sounds_.size();) {
    if (sounds_[row].audio_group == group) {
      unload(row);
    } else {
      ++row;
    }
  }
  log_.write(R"(Finished complete unloading of audio group "{}")", group);
  return true;
}

// The empty name is no sound's: it marks the blank row of an emptied class.
bool AudioManager::accept_name(std::string_view name) const {
  // A taken name is reported; an empty one is refused without a message.
  if (sounds_.find(name) == kNoRow) return !name.empty();
  log_.write(R"(Error, sound name "{}" already exists, sound names must be unique)", name);
  return false;
}

int AudioManager::add_entry(SoundEntry entry) {
  // Replaces the emitter id that a copied entry brings along; otherwise unloading one sound would
  // free the other's emitter.
  entry.audio_emitter = device_.create_emitter();
  entry.emitter = {};
  return sounds_.add(std::move(entry));
}

void AudioManager::join_classes(std::string_view sound, std::string_view classes) {
  if (classes.empty() || classes_.empty()) return;
  // Two spaces in a row yield an empty name, which is looked up like the others.
  for (const std::string_view name : tonlyr_string_split(classes, " ")) {
    if (tonlyr_class_exists(name)) {
      tonlyr_class_add_sound(sound, name);
      log_.write(R"(Added sound "{}" under audio class "{}")", sound, name);
    } else {
      log_.write(R"(Cannot add sound "{}" to non-existent class "{}", )"
                 "you need to create that class first before adding the sound",
                 sound, name);
    }
  }
}

void AudioManager::unload(int row) {
  // Playback is stopped while the emitter and the stream still exist.
  stop(sounds_[row]);
  // A copy, not a reference, since the row is gone when the name, group and stream are needed
  // below.
  const SoundEntry entry = sounds_[row];
  device_.free_emitter(entry.audio_emitter);
  sounds_.remove(row);
  log_.write(R"(Removed sound with name "{}")", entry.audio_name);
  // Comes after the removal, or this entry would count as a user of its own group.
  unload_group_if_unused(entry.audio_group);
  if (entry.audio_external) {
    device_.close_stream(entry.audio_resource);
    log_.write(R"(Destroyed stream of "{}")", entry.audio_name);
  }
}

void AudioManager::unload_group_if_unused(int group) {
  if (group == kDefaultGroup || !device_.group_loaded(group)) return;
  if (std::ranges::count(sounds_, group, &SoundEntry::audio_group) > 0) return;
  device_.unload_group(group);
  log_.write(R"(Unloaded audio group "{}" since it is not needed anymore by any sounds)", group);
}

}  // namespace korvath
