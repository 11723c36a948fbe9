#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/game_sound.h"
#include "core/side.h"

namespace korvath {

// A name with a "*" for the side's word, spelt out for both sides when the game is compiled.
class SidedName {
 public:
  consteval SidedName(const char* pattern) {  // NOLINT(google-explicit-constructor)
    for (const Side side : kSides) {
      Spelling& spelling = spellings_[side];
      for (const char& letter : std::string_view(pattern)) {
        for (const char spelt : letter == '*' ? to_string(side) : std::string_view(&letter, 1)) {
          spelling.letters.at(spelling.length++) = spelt;
        }
      }
    }
  }

  constexpr std::string_view operator[](Side side) const {
    return {spellings_[side].letters.data(), spellings_[side].length};
  }

 private:
  struct Spelling {
    std::array<char, 56> letters{};
    std::size_t length = 0;
  };

  BySide<Spelling> spellings_;
};

// Decides the classes that a sound joins.
enum class SoundRole : std::uint8_t {
  effect,
  attack_combo_sfx,
  attack_combo_hit,
  special_move_sfx,
  voice,
  take_damage,
  attack_combo_voice,
  special_move_voice,
};

// A name under which each side plays something. What it plays depends on who registered it.
struct Sound {
  SidedName name;
  SoundRole role = SoundRole::effect;
};

struct SoundBinding {
  const Sound& sound;
  int asset = 0;
  int enemy_asset = asset;  // a recording of its own, so that a stop on one side spares the other
};

// What a cue silences just before its sound starts.
enum class Cut : std::uint8_t { nothing, same_role, whole_side };
enum class Repeat : std::uint8_t { once, looped };

// One side's way to the audio manager.
class SideSounds {
 public:
  SideSounds(GameSound& sound, Side side) : sound_(sound), side_(side) {}

  bool enabled() const { return sound_.enabled(); }

  // The first registration of a name stands.
  void load(const SoundBinding& binding);
  // For a fighter, whose own voice replaces that of the side's last one.
  void rebind(const SoundBinding& binding);

  bool is_playing(const Sound& sound) { return sound_.is_playing(sound.name[side_]); }
  bool any_playing(std::span<const Sound* const> sounds);

  void play(const Sound& sound) { sound_.play(sound.name[side_]); }
  // Does nothing, and cuts nothing, while the sound is still playing or the sound setting is off.
  void start(const Sound& sound, Cut cut = Cut::nothing, Repeat repeat = Repeat::once);
  // Only if it is this side that plays it: a stop silences every playback of the same recording.
  void stop(const Sound& sound);
  void stop(SoundRole role);

 private:
  int asset(const SoundBinding& binding) const;

  GameSound& sound_;
  Side side_;
};

// The class of all of a side's sounds.
constexpr std::string_view side_class(Side side) {
  return side == Side::player ? "Player" : "Enemy";
}

}  // namespace korvath
