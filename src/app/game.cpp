/*
 * Ties the records of one game to its world, which calls back into build_room to fill the rooms.
 * The constructor enters the initialization room, where start_up creates the persistent instances
 * and moves on to the intro, which only forwards to the start menu. After that, each step advances
 * the world and then the audio device.
 */
#include "app/game.h"

#include "app/start_up.h"
#include "frontend/screens.h"
#include "match/pause.h"

namespace korvath {

// The callback keeps this, so a game must stay at its address. All that build_room uses is
// constructed before world_.
Game::Game(const Catalogue& catalogue, const Devices& devices, std::uint64_t seed)
    : catalogue_(catalogue),
      devices_(devices),
      random_(seed),
      world_([this](RoomId room) { build_room(room); }) {
  world_.enter(RoomId::rm_initialization);
}

void Game::step() {
  world_.step();
  // Not the mixer's job: sounds go on while it is out of play.
  devices_.audio.advance(1.0 / steps_per_second());
}

Fighter* Game::fighter(Side side) const {
  // The controller exists only with a stage, hence the null elsewhere.
  const MatchController* controller = stage_.controller.get();
  return controller ? controller->arena().teams[side].fighter : nullptr;
}

void Game::build_room(RoomId room) {
  switch (room) {
    case RoomId::rm_initialization:
      start_up();
      break;
    case RoomId::rm_intro:
      world_.go_to(RoomId::rm_start_menu);
      break;
    case RoomId::rm_stage:
      stage_ = build_stage_room({{world_, catalogue_, sound_, random_, setup_, match_, game_debug_},
                                 setup_,
                                 settings_,
                                 settings_file_,
                                 language_,
                                 devices_.advertisements});
      break;
    default:
      build_screen(room, {world_, catalogue_, language_, settings_, settings_file_, setup_, random_,
                          devices_.advertisements});
      break;
  }
}

// The order matters: the settings are read before the mixer receives them, and Pause needs the
// mixer's handle.
void Game::start_up() {
  settings_file_.read_all();
  world_.create_persistent<Initialization>(world_.input(), devices_.system, game_debug_);
  sound_.manager().tonlyr_initialize();
  const Handle<SoundMixer> mixer(world_.create_persistent<SoundMixer>(sound_.manager(), settings_));
  world_.create_persistent<Pause>(world_, setup_, match_, sound_, mixer, stage_);
  start_advertisements(devices_.advertisements);
  world_.go_to(RoomId::rm_intro);
}

}  // namespace korvath
