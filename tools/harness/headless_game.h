#pragma once

#include <cstdint>
#include <string_view>

#include "app/game.h"
#include "engine/silent_audio.h"
#include "harness/fake_devices.h"

namespace korvath {

// The data of this build, loaded once.
const Catalogue& built_catalogue();

struct HeadlessOptions {
  std::uint64_t seed = 1;
  Storage* storage = nullptr;    // without one, the game starts with fresh settings
  AudioDevice* audio = nullptr;  // without one, the silent device
};

// A game without a display or a sound card, for the tests and the developers' tools.
class HeadlessGame {
 public:
  explicit HeadlessGame(const HeadlessOptions& options = {});

  // These run no step.
  void enter(RoomId room) { game.world().enter(room); }
  void start_match(GameType type, std::string_view player, std::string_view enemy,
                   Stage stage = Stage::training_field);
  void down(Key key) { game.input().key_down(key); }
  void up(Key key) { game.input().key_up(key); }

  void step(int steps = 1);
  // Holds a key for some steps.
  void press(Key key, int steps = 1);
  // Two steps: the first touch goes down at a point of the screen layer, and up again.
  void tap(Vec2 point);

  RoomId room() { return game.world().room().id; }
  // The instances in play of one object, or of one of the kinds "obj_<side>_pa" and "obj_<side>_pa_ai".
  int count(std::string_view object_name);
  const DrawList& draw();

  FakeSystem system;
  MemoryStorage memory;
  RecordingAdvertisements advertisements;
  SilentAudio silence{built_catalogue().sounds()};
  Game game;

 private:
  DrawList list_;
};

}  // namespace korvath
