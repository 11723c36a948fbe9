#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace korvath {

using ResourceId = int;  // the number of a catalogue sound, or an open stream
using EmitterId = int;
using PlaybackId = std::int64_t;  // above 0, and never used twice

inline constexpr ResourceId kFirstStream = 100'000;  // beyond every catalogue number
inline constexpr int kDefaultGroup = 0;
inline constexpr int kDefaultChannels = 128;

struct Vec3 {
  double x = 0;
  double y = 0;
  double z = 0;

  bool operator==(const Vec3&) const = default;
};

// By default so far-reaching that distance makes no difference.
struct Falloff {
  double reference = 1;
  double maximum = 1e9;
  double factor = 1;
};

enum class FalloffModel : std::uint8_t {
  none,
  inverse,
  inverse_clamped,
  linear,
  linear_clamped,
  exponent,
  exponent_clamped,
};

// Holds for every playback on an emitter, running or yet to come.
struct Emitter {
  double gain = 1;
  double pitch = 1;
  Vec3 position;
  Vec3 velocity;
  Falloff falloff;
};

// Directions that span no plane, like these zeros, mean facing the screen.
struct Listener {
  Vec3 position;
  Vec3 look_at;
  Vec3 up;
  Vec3 velocity;
};

// What a device remembers of one play of a sound.
struct Playback {
  PlaybackId id = 0;
  ResourceId resource = 0;
  EmitterId emitter = 0;
  double priority = 0;
  double length = 0;
  bool loop = false;
};

// The sound card, or something that keeps its time. A playback that is over, or never was, may still be
// asked about: it stands at 0 and cannot be moved.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // Called once after every step of the game.
  virtual void advance(double seconds) = 0;

  // Puts a catalogue sound into a group; it can be played while that is loaded. Throws a DataError if the
  // sound is missing or damaged.
  virtual void add_asset(ResourceId asset, int group) = 0;
  virtual std::optional<ResourceId> open_stream(const std::filesystem::path& file) = 0;
  virtual void close_stream(ResourceId stream) = 0;
  virtual double length(ResourceId resource) const = 0;
  virtual std::string name(ResourceId resource) const = 0;

  // Groups load in the background. The default one is always loaded.
  virtual void load_group(int group) = 0;
  virtual void unload_group(int group) = 0;
  virtual double group_progress(int group) const = 0;  // from 0 to 1
  bool group_loaded(int group) const { return group == kDefaultGroup || group_progress(group) >= 1; }
  static std::string group_name(int group) { return "group_" + std::to_string(group); }

  virtual EmitterId create_emitter() = 0;
  virtual void set_emitter(EmitterId id, const Emitter& emitter) = 0;
  // Ends its playbacks.
  virtual void free_emitter(EmitterId id) = 0;

  // With no channel free, the oldest playback of the lowest priority gives way. That may be the new one.
  virtual PlaybackId play(ResourceId resource, EmitterId emitter, bool loop, double priority) = 0;
  // These three reach every playback of the resource.
  virtual void pause(ResourceId resource) = 0;
  virtual void resume(ResourceId resource) = 0;
  virtual void stop(ResourceId resource) = 0;

  virtual bool is_over(PlaybackId playback) const = 0;
  virtual double track_position(PlaybackId playback) const = 0;
  virtual void set_track_position(PlaybackId playback, double seconds) = 0;

  virtual void set_listener(const Listener& listener) = 0;
  virtual void set_falloff_model(FalloffModel model) = 0;
  virtual void set_channel_count(int count) = 0;
};

}  // namespace korvath
