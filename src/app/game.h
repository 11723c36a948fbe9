#pragma once

#include <cstdint>

#include "core/game_setup.h"
#include "core/game_sound.h"
#include "core/language.h"
#include "core/match_state.h"
#include "core/settings.h"
#include "engine/audio_device.h"
#include "engine/catalogue.h"
#include "engine/devices.h"
#include "engine/draw_list.h"
#include "engine/random.h"
#include "engine/world.h"
#include "match/stage_room.h"

namespace korvath {

struct Devices {
  System& system;
  Storage& storage;
  Advertisements& advertisements;
  AudioDevice& audio;
};

// The whole game. It knows no window, clock or sound card, and any number of them can run side by side.
class Game {
 public:
  // Starts up, as far as the title screen.
  Game(const Catalogue& catalogue, const Devices& devices, std::uint64_t seed);

  Input& input() { return world_.input(); }
  void step();
  void draw(DrawList& list) const { world_.draw(list); }
  bool running() const { return world_.running(); }
  int steps_per_second() const { return world_.steps_per_second(); }

  // For tools and tests.
  World& world() { return world_; }
  Settings& settings() { return settings_; }
  GameSetup& setup() { return setup_; }
  MatchState& match() { return match_; }
  // Null outside the stage room.
  Fighter* fighter(Side side) const;
  GameSound& sound() { return sound_; }
  bool& game_debug() { return game_debug_; }

 private:
  void build_room(RoomId room);
  void start_up();

  const Catalogue& catalogue_;
  Devices devices_;
  RandomStreams random_;
  Settings settings_;
  SettingsFile settings_file_{settings_, devices_.storage, devices_.system};
  Language language_{settings_};
  GameSound sound_{settings_, devices_.audio, devices_.system, random_.sounds};
  GameSetup setup_;
  MatchState match_;
  bool game_debug_ = false;
  StageRoom stage_;
  World world_;  // last, because its instances refer to the records above
};

}  // namespace korvath
