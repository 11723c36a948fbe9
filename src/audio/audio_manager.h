#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "audio/debug_log.h"
#include "audio/sound_class.h"
#include "audio/sound_table.h"
#include "engine/audio_device.h"
#include "engine/random.h"

namespace korvath {

struct PitchRange {
  double minimum = 1;
  double maximum = 1;
};

// Every sound is registered once under a name and then played, paused, stopped and faded by that name, alone
// or with its class. An operation on a sound or class that does not exist changes nothing and gives false
// or 0 unless noted; the debug output says why.
class AudioManager {
 public:
  static constexpr int kRefused = -1;

  AudioManager(AudioDevice& device, System& system, Random& random)
      : device_(device), random_(random), log_(system) {}
  AudioManager(const AudioManager&) = delete;
  AudioManager& operator=(const AudioManager&) = delete;
  ~AudioManager();

  // False from the second call on.
  bool tonlyr_initialize();
  // Once in every step: advances the fades and notices which playbacks have ended.
  void update();
  void tonlyr_set_debug_mode(double value) { log_.set_mode(value); }
  double tonlyr_get_debug_mode() const { return log_.mode(); }

  // --- Registration (registration.cpp)

  // Both give the new row, or kRefused for a name that is taken or a file that cannot be streamed.
  // `classes` are separated by blanks. A stream is always in the default group.
  int tonlyr_load(std::string_view name, ResourceId asset, std::string_view classes = "", double priority = 0,
                  int group = kDefaultGroup);
  int tonlyr_load(std::string_view name, const std::filesystem::path& file, std::string_view classes = "",
                  double priority = 0, int group = kDefaultGroup);
  bool tonlyr_unload(const SoundKey& sound);
  // Gives the new row.
  int tonlyr_copy(const SoundKey& sound, std::string_view new_name);
  bool tonlyr_rename(const SoundKey& sound, std::string_view new_name);
  bool tonlyr_group_unload(int group);
  bool tonlyr_group_is_loaded(int group) const { return device_.group_loaded(group); }
  double tonlyr_group_get_load_progress(int group) const { return device_.group_progress(group); }

  // --- Queries (queries.cpp)

  int tonlyr_count() const { return sounds_.size(); }
  int tonlyr_get_index(const SoundKey& sound) const;  // or -1
  bool tonlyr_exists(const SoundKey& sound) const { return tonlyr_get_index(sound) != kNoRow; }
  std::string tonlyr_get_name(int row) const;
  ResourceId tonlyr_get_asset_index(const SoundKey& sound) const;
  std::string tonlyr_get_asset_name(const SoundKey& sound) const;
  PlaybackId tonlyr_get_channel(const SoundKey& sound) const;  // or -1
  EmitterId tonlyr_get_emitter(const SoundKey& sound) const;   // or -1
  int tonlyr_get_group(const SoundKey& sound) const;           // or -1
  double tonlyr_get_priority(const SoundKey& sound) const;
  double tonlyr_get_volume(const SoundKey& sound) const;
  double tonlyr_get_pitch(const SoundKey& sound) const;
  double tonlyr_get_track_duration(const SoundKey& sound) const;
  double tonlyr_get_track_position(const SoundKey& sound) const;
  bool tonlyr_is_playing(const SoundKey& sound) const;
  bool tonlyr_is_paused(const SoundKey& sound) const;
  bool tonlyr_is_looping(const SoundKey& sound) const;
  bool tonlyr_is_suspended(const SoundKey& sound) const;
  bool tonlyr_is_loaded(const SoundKey& sound) const;

  // --- Playback (playback.cpp). Pausing, resuming and stopping reach every playback of the sound's
  // resource, also those started under another name.

  // Starts one more playback and gives it, or kRefused while the sound's group is not loaded.
  PlaybackId tonlyr_play(const SoundKey& sound, bool loop = false);
  void tonlyr_pause(const SoundKey& sound);
  bool tonlyr_resume(const SoundKey& sound);
  void tonlyr_stop(const SoundKey& sound);
  bool tonlyr_set_track_position(const SoundKey& sound, double seconds);
  void tonlyr_pause_all();
  bool tonlyr_resume_all();
  void tonlyr_stop_all();
  // These two leave paused sounds as they are.
  void tonlyr_suspend_all();
  bool tonlyr_restore_all();

  // --- Volume and pitch (levels.cpp): at once, or faded over some steps.

  bool tonlyr_set_volume(const SoundKey& sound, double volume, double steps = 0, Easing easing = nullptr);
  bool tonlyr_set_pitch(const SoundKey& sound, double pitch, double steps = 0, Easing easing = nullptr);
  void tonlyr_set_volume_all(double volume, double steps = 0, Easing easing = nullptr);
  void tonlyr_set_pitch_all(double pitch, double steps = 0, Easing easing = nullptr);
  int tonlyr_class_set_volume(std::string_view name, double volume, double steps = 0,
                              Easing easing = nullptr);
  int tonlyr_class_set_pitch(std::string_view name, double pitch, double steps = 0, Easing easing = nullptr);

  // --- Classes (classes.cpp). Of two with the same name, the older one is meant.

  void tonlyr_class_create(std::string_view name);
  bool tonlyr_class_destroy(std::string_view name);
  bool tonlyr_class_exists(std::string_view name) const { return class_row(name) != kNoRow; }
  int tonlyr_class_count() const { return static_cast<int>(classes_.size()); }
  int tonlyr_class_count_sounds(std::string_view name) const;
  const std::vector<ClassMember>* tonlyr_class_get_index(std::string_view name) const;  // or null
  std::string tonlyr_class_get_name(int row) const;
  int tonlyr_class_add_sound(std::string_view sound, std::string_view name);  // the member's row, or -1
  bool tonlyr_class_remove_sound(std::string_view sound, std::string_view name);
  bool tonlyr_class_clear(std::string_view name);
  bool tonlyr_has_class(std::string_view sound, std::string_view name) const;
  Names tonlyr_get_classes(std::string_view sound) const;  // only "" for a sound in no class
  int tonlyr_get_classes_number(std::string_view sound) const;

  // These four, and a class's volume and pitch, give the number of members visited (playback.cpp).
  int tonlyr_class_play(std::string_view name, bool loop = false);
  int tonlyr_class_pause(std::string_view name);
  int tonlyr_class_resume(std::string_view name);
  int tonlyr_class_stop(std::string_view name);
  // Plays a member that has not been heard lately and gives its name.
  std::optional<std::string> tonlyr_class_play_unique(std::string_view name,
                                                      std::optional<PitchRange> pitch = std::nullopt);

  // --- Space (space.cpp)

  bool tonlyr_set_position(const SoundKey& sound, double x, double y, double z);
  bool tonlyr_set_velocity(const SoundKey& sound, double x, double y, double z);
  bool tonlyr_set_falloff(const SoundKey& sound, double reference, double maximum, double factor);
  bool tonlyr_class_set_position(std::string_view name, double x, double y, double z);
  double tonlyr_get_position_x(const SoundKey& sound) const { return position_of(sound).x; }
  double tonlyr_get_position_y(const SoundKey& sound) const { return position_of(sound).y; }
  double tonlyr_get_position_z(const SoundKey& sound) const { return position_of(sound).z; }
  double tonlyr_get_velocity_x(const SoundKey& sound) const { return velocity_of(sound).x; }
  double tonlyr_get_velocity_y(const SoundKey& sound) const { return velocity_of(sound).y; }
  double tonlyr_get_velocity_z(const SoundKey& sound) const { return velocity_of(sound).z; }
  double tonlyr_get_falloff_ref(const SoundKey& sound) const { return falloff_of(sound).reference; }
  double tonlyr_get_falloff_max(const SoundKey& sound) const { return falloff_of(sound).maximum; }
  double tonlyr_get_falloff_factor(const SoundKey& sound) const { return falloff_of(sound).factor; }

  void tonlyr_listener_set_position(double x, double y, double z);
  void tonlyr_listener_set_orientation(double look_at_x, double look_at_y, double look_at_z, double up_x,
                                       double up_y, double up_z);
  void tonlyr_listener_set_velocity(double x, double y, double z);
  bool tonlyr_listener_reset();
  double tonlyr_listener_get_position_x() const { return listener_.position.x; }
  double tonlyr_listener_get_position_y() const { return listener_.position.y; }
  double tonlyr_listener_get_position_z() const { return listener_.position.z; }
  double tonlyr_listener_get_orientation_lookat_x() const { return listener_.look_at.x; }
  double tonlyr_listener_get_orientation_lookat_y() const { return listener_.look_at.y; }
  double tonlyr_listener_get_orientation_lookat_z() const { return listener_.look_at.z; }
  double tonlyr_listener_get_orientation_up_x() const { return listener_.up.x; }
  double tonlyr_listener_get_orientation_up_y() const { return listener_.up.y; }
  double tonlyr_listener_get_orientation_up_z() const { return listener_.up.z; }
  double tonlyr_listener_get_velocity_x() const { return listener_.velocity.x; }
  double tonlyr_listener_get_velocity_y() const { return listener_.velocity.y; }
  double tonlyr_listener_get_velocity_z() const { return listener_.velocity.z; }

  // Only stored: the device keeps the model that it was given at initialisation.
  void tonlyr_set_falloff_model(int model) { falloff_model_ = model; }
  int tonlyr_get_falloff_model() const { return falloff_model_; }
  bool tonlyr_set_channel_number(int count);
  int tonlyr_get_channel_number() const { return channel_number_; }

 private:
  // Volume or pitch, which are set and faded alike.
  struct Level;

  // Null for a missing sound. The lookup reports that, and with require() the operation does so as well.
  const SoundEntry* look_up(const SoundKey& sound) const;
  const SoundEntry* require(const SoundKey& sound) const;
  SoundEntry* require(const SoundKey& sound);
  void report_missing(const SoundKey& sound) const;
  bool require_any_sound() const;

  int class_row(std::string_view name) const;
  SoundClass* require_class(std::string_view name);
  SoundClass* require_class_not_emptied(std::string_view name);
  void report_missing_class(std::string_view name) const;
  template <class Operation>
  int for_each_member(SoundClass& sound_class, const Operation& operation);

  bool accept_name(std::string_view name) const;
  int add_entry(SoundEntry entry);
  void join_classes(std::string_view sound, std::string_view classes);
  void unload(int row);
  void unload_group_if_unused(int group);

  PlaybackId play(SoundEntry& entry, bool loop);
  void pause(SoundEntry& entry);
  bool resume(SoundEntry& entry);
  void stop(SoundEntry& entry);
  void notice_end(SoundEntry& entry);

  void set_level(SoundEntry& entry, const Level& level, double value, double steps, Easing easing);
  void apply_level(SoundEntry& entry, const Level& level, double value);
  void advance_fades(SoundEntry& entry);

  void place(SoundEntry& entry, Vec3 position);
  Vec3 position_of(const SoundKey& sound) const;
  Vec3 velocity_of(const SoundKey& sound) const;
  Falloff falloff_of(const SoundKey& sound) const;

  AudioDevice& device_;
  Random& random_;
  DebugLog log_;
  bool initialized_ = false;
  SoundTable sounds_;
  std::vector<SoundClass> classes_;
  int classes_ever_created_ = 0;
  Listener listener_;
  int falloff_model_ = 0;
  int channel_number_ = kDefaultChannels;
};

template <class Operation>
int AudioManager::for_each_member(SoundClass& sound_class, const Operation& operation) {
  sound_class.link(sounds_);
  for (const ClassMember& member : sound_class.members()) {
    if (member.row != kNoRow) {
      operation(sounds_[member.row]);
    } else if (log_.on()) {
      require(member.name);  // for its complaints
    }
  }
  return static_cast<int>(sound_class.members().size());
}

}  // namespace korvath
