#pragma once

#include <string_view>

#include "audio/audio_manager.h"
#include "core/settings.h"
#include "engine/instance.h"

namespace korvath {

// What the game's objects do with sound.
class GameSound {
 public:
  GameSound(const Settings& settings, AudioDevice& device, System& system, Random& random)
      : settings_(settings), manager_(device, system, random) {}

  bool enabled() const { return is_on(settings_.sound); }

  // The first registration of a name holds; later ones cost a lookup. `classes` are the mixer class, the
  // side and perhaps a role, separated by blanks.
  void load(std::string_view name, int asset, std::string_view classes);
  // Like load(), but takes the name over if it has another asset: a side's names pass from fighter to
  // fighter.
  void rebind(std::string_view name, int asset, std::string_view classes);

  // These two do nothing while the sound is switched off.
  void play(std::string_view name);
  void loop(std::string_view name);

  bool is_playing(std::string_view name) const { return manager_.tonlyr_is_playing(name); }
  void stop(std::string_view name) { manager_.tonlyr_stop(name); }
  void stop_class(std::string_view name) { manager_.tonlyr_class_stop(name); }
  void resume_class(std::string_view name);
  void pause_all() { manager_.tonlyr_pause_all(); }
  void stop_all() { manager_.tonlyr_stop_all(); }

  AudioManager& manager() { return manager_; }

 private:
  const Settings& settings_;
  AudioManager manager_;
};

// Stays for the whole run. It owns the game's sound classes, runs the manager's update and keeps the mixer
// classes at the volumes of the settings.
class SoundMixer final : public Instance {
 public:
  SoundMixer(AudioManager& manager, const Settings& settings);
  ~SoundMixer() override;

  std::string object_name() const override { return "obj_tonlyr"; }
  void step() override;

  // Puts it back into play and catches up with the settings, for sounds start before its next step.
  void resume();

 private:
  void apply_volumes();

  AudioManager& manager_;
  const Settings& settings_;
};

}  // namespace korvath
